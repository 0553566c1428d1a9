#pragma once
// Holds the griffin's picture, its hit area and its beak a little toward the line from its body, and
// turns them over with it below the line. At the heights its body keeps, its picture reached under the
// counters in the screen's top right corner.
//
// Authoring: on the body, beside its renderer and its hit circle, drawn for the normal world; `beak` a
// child of the body whose place it keeps relative to the picture.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace content::steampunk {

class GriffinLook : public eng::Cloneable<GriffinLook> {
public:
    // How far toward the line the picture's centre sits from the body, over the line and under it.
    float overLine = 0.8f, underLine = 0.3f;
    eng::Ref<eng::SpriteRenderer> picture;
    eng::Ref<eng::Collider> hitArea;
    eng::Ref<eng::Object> beak;
    eng::Vec2 beakFromCentre{};  // normal world, from the picture's centre

    void onEnable() override { follow(); }
    void lateUpdate() override { follow(); }

    // The picture's centre from the body's, up positive, for a body at height `y`.
    float offsetAt(float y) const { return y > 0 ? -overLine : underLine; }

private:
    void follow();
};

}  // namespace content::steampunk
