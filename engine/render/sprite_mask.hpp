#pragma once
// A rectangle in the world that sprites are cut by: a sprite linked to it shows only inside it or
// only outside it (SpriteRenderer::maskInteraction). It draws nothing itself; moving, turning or
// scaling its object moves the cut, so a mask slid over a body reveals a second look of it bit by bit.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class SpriteMask : public Cloneable<SpriteMask> {
public:
    Vec2 size{1, 1};         // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};  // 0,0 = bottom-left of the rectangle

    // The rectangle's corners in world x, y, counter-clockwise whatever the object's mirroring.
    void worldCorners(Vec2 out[4]) const;
};

}  // namespace eng
