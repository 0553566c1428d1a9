/*
 * Turns sprites into upright boxes in screen coordinates and tests such boxes for overlap.
 * screenBoxes() walks an object tree and has screenBox() project each enabled sprite's corners
 * through the camera and take their extremes.
 */
#include "support/game/screen_boxes.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>

namespace testing_support {

// The comparisons are strict, so boxes that only share an edge, such as x from 0 to 10 and from 10
// to 20, don't overlap.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

eng::Rect screenBox(const eng::Camera& camera, const eng::SpriteRenderer& sprite) {
    const eng::Object& o = sprite.gameObject();
    // The pivot is a fraction of the size: 0.5 on a width of 4 puts the corners at -2 and 2.
    const eng::Vec2 low{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y};
    const eng::Vec2 high{low.x + sprite.size.x, low.y + sprite.size.y};
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    // All four corners are needed, because on a turned sprite any of them can be the outermost.
    for (eng::Vec2 corner : {low, high, eng::Vec2{low.x, high.y}, eng::Vec2{high.x, low.y}}) {
        const eng::Vec2 at = camera.worldToScreen(o.transformPoint({corner.x, corner.y, 0}));
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    return {left, top, right - left, bottom - top};
}

std::vector<eng::Rect> screenBoxes(const eng::Camera& camera, const eng::Object& root) {
    std::vector<eng::Rect> boxes;
    // An inactive object ends the walk here, so nothing below it is visited.
    if (!root.activeInHierarchy()) return boxes;
    std::vector<eng::SpriteRenderer*> sprites;
    root.getAll(sprites);
    for (const eng::SpriteRenderer* sprite : sprites)
        if (sprite->enabled()) boxes.push_back(screenBox(camera, *sprite));
    for (const eng::Object* child : root.children()) {
        const std::vector<eng::Rect> under = screenBoxes(camera, *child);
        boxes.insert(boxes.end(), under.begin(), under.end());
    }
    return boxes;
}

}  // namespace testing_support
