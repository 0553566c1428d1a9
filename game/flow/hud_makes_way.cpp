/*
 * Fades each HUD piece while the character's screen rectangle overlaps it and restores it
 * afterwards. It runs in lateUpdate, after the frame's update movement.
 */
#include "game/flow/hud_makes_way.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/player/character.hpp"

#include <algorithm>

namespace game {

namespace {
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void HudMakesWay::onStart() { camera_ = world().findComponent<eng::Camera>(); }

eng::Rect HudMakesWay::characterRect() const {
    const eng::Camera* camera = camera_.get();
    const character* c = cha.get();
    if (!camera || !c) return {};
    const eng::Vec3 at = c->gameObject().position();
    // Screen y runs down, so adding reach.y in the world gives the upper corner.
    const eng::Vec2 low = camera->worldToScreen({at.x - reach.x, at.y + reach.y, 0});
    const eng::Vec2 high = camera->worldToScreen({at.x + reach.x, at.y - reach.y, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool HudMakesWay::covers(const eng::CanvasGroup& piece) const {
    const auto* rect = piece.gameObject().get<eng::RectTransform>();
    // Zero width means no camera or character, and then nothing is covered.
    const eng::Rect bunny = characterRect();
    return rect && bunny.w > 0 && piece.gameObject().activeInHierarchy() && overlap(bunny, rect->screenRect());
}

void HudMakesWay::lateUpdate() {
    // With seeThrough 0.4 and a 0.3 s fade, a 0.02 s frame steps 0.04. Unscaled time keeps the
    // fade going during a pause.
    const float step = fadeSeconds > 0 ? (1 - seeThrough) * time().unscaledDeltaTime() / fadeSeconds : 1;
    for (const eng::Ref<eng::CanvasGroup>& ref : pieces) {
        eng::CanvasGroup* piece = ref.get();
        if (!piece) continue;
        const float target = covers(*piece) ? seeThrough : 1.0f;
        piece->alpha = piece->alpha < target ? std::min(target, piece->alpha + step) : std::max(target, piece->alpha - step);
    }
}

}  // namespace game
