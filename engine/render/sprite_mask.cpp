#include "engine/render/sprite_mask.hpp"

#include "engine/core/object.hpp"

#include <utility>

namespace eng {

void SpriteMask::worldCorners(Vec2 out[4]) const {
    const Object& o = gameObject();
    const float left = -pivot.x * size.x, right = (1.0f - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y, top = (1.0f - pivot.y) * size.y;
    out[0] = o.transformPoint({left, bottom, 0}).xy();
    out[1] = o.transformPoint({right, bottom, 0}).xy();
    out[2] = o.transformPoint({right, top, 0}).xy();
    out[3] = o.transformPoint({left, top, 0}).xy();
    // A mirrored object (half turn about x or y, negative scale) winds the other way.
    const float area = Vec2::cross(out[1] - out[0], out[2] - out[0]) + Vec2::cross(out[2] - out[0], out[3] - out[0]);
    if (area < 0) std::swap(out[1], out[3]);
}

}  // namespace eng
