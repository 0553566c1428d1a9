#pragma once
// HUD pieces the bunny flies under turn see-through while it is there: at the top of its world it passes
// under the hearts and the mana bars, and neither may hide it. Each piece fades out in a moment and back
// once the bunny has gone, so the numbers are never gone for long.
//
// Authoring: on the HUD; `cha` the character, `pieces` the canvas groups of the pieces to clear (each on
// the piece's own object), `reach` half the bunny's picture in world units.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"

#include <vector>

namespace game {

class character;

class HudMakesWay : public eng::Component {
public:
    eng::Ref<character> cha;
    std::vector<eng::Ref<eng::CanvasGroup>> pieces;
    eng::Vec2 reach{0.6f, 0.6f};
    float seeThrough = 0.3f;  // a piece's opacity over the bunny
    float fadeSeconds = 0.15f;

    void onStart() override;
    void lateUpdate() override;

    // Whether the bunny is under that piece now (on the canvas, as drawn).
    bool covers(const eng::CanvasGroup& piece) const;

private:
    eng::Rect characterRect() const;
    eng::Ref<eng::Camera> camera_;
};

}  // namespace game
