/*
 * Defines the template of the house and the animation it plays. Each copy gets its tag, picture,
 * trigger box, animator and HouseAnimator from the template's function, while all copies share one
 * graph. That graph loops a glow until "Explode" is triggered, then shrinks the house to nothing
 * and stays there.
 */
#include "content/common/end_house.hpp"

#include "content/common/template_kit.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/tags.hpp"
#include "game/flow/house_animator.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Vec3;

std::shared_ptr<const eng::AnimationGraph> makeHouseGraph() {
    auto glow = eng::ClipBuilder("House Glow", 1.6f)
                    .loop()
                    .color({{0, Color{1, 1, 1, 1}}, {0.8f, Color{1, 0.93f, 0.78f, 1}}, {1.6f, Color{1, 1, 1, 1}}})
                    .build();
    // Swells to 1.25 by 0.25 s, then collapses to zero at 0.6 s; alpha holds at 1 until 0.35 s, so
    // the swelling is seen in full.
    auto explode = eng::ClipBuilder("House Explode", 0.6f)
                       .scale({{0, Vec3{1, 1, 1}}, {0.25f, Vec3{1.25f, 1.25f, 1}}, {0.6f, Vec3{0, 0, 1}}})
                       .alpha({{0, 1}, {0.35f, 1}, {0.6f, 0}})
                       .build();
    return eng::GraphBuilder()
        .trigger("Explode")
        .state("Idle", glow)
        .state("Explode", explode)
        .transition("Idle", "Explode")
        .when("Explode")
        .build();
}

const std::shared_ptr<const eng::AnimationGraph>& houseGraph() {
    static const std::shared_ptr<const eng::AnimationGraph> graph = makeHouseGraph();
    return graph;
}

const eng::Template kHouse{"House", [](eng::Object& root) {
                               root.tag = std::string(game::tags::kHouse);
                               // The pivot lies 7% up the 3-unit picture, so it reaches from 0.21
                               // below the root to 2.79 above. The trigger box spans nearly the
                               // same, -0.2 to 2.8, and scaling grows from the step.
                               addSprite(root, "sprites/world/house.svg", {3, 3}, 20, {0.5f, 0.07f});  // the door step
                               // The whole height of the house: turned over in the mirrored world, it still
                               // meets a character flying low on either side of the line.
                               triggerBox(root, {1.2f, 3.0f}, {0, 1.3f});
                               root.add<eng::Animator>().graph = houseGraph();
                               root.add<game::HouseAnimator>();
                           }};

}  // namespace

const eng::Template& endHouse() { return kHouse; }

}  // namespace content
