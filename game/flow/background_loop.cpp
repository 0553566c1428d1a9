/*
 * Moves the camera right in update, then in lateUpdate recycles tiles at the edges of the view and
 * shifts each layer for parallax. At start each layer's single image becomes a row of child tiles.
 * Recycling relies on the children's sibling order matching their order from left to right.
 */
#include "game/flow/background_loop.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

namespace game {

float tileImageWidth(const eng::Object& tile) {
    auto* sprite = tile.get<eng::SpriteRenderer>();
    return sprite ? sprite->size.x * std::fabs(tile.lossyScale().x) : 0.0f;
}

void backgroundLoop::onStart() {
    if (!mainCamera) mainCamera = gameObject().get<eng::Camera>();
    if (mainCamera) {
        eng::Vec2 screen = world().input().screenSize();
        eng::Vec3 corner = mainCamera->screenToWorld({screen.x, 0}, screen);  // top-right, y runs down
        // The right edge serves as half the view's width, which holds for a camera starting at x =
        // 0.
        screenBounds = {corner.x, corner.y};
    }
    for (auto& layer : levels)
        if (layer) loadChildObjects(*layer);
    lastScreenPosition = gameObject().position();
}

void backgroundLoop::loadChildObjects(eng::Object& layer) {
    float width = tileImageWidth(layer) - choke;
    if (width <= 0) return;
    // With a 10 unit image, choke 0.05 and bounds 9, 18 / 9.95 rounds up to 2, and the inclusive
    // loop makes three tiles, one to spare.
    int count = static_cast<int>(std::ceil(screenBounds.x * 2.0f / width));
    eng::World& w = world();
    // A copy of the layer as it was authored is the template of its tiles.
    eng::Object& pattern = w.clone(layer);
    // Cloned before the layer gets children; cloning the layer itself in the loop would copy the
    // earlier tiles into each new one.
    pattern.setActive(false);
    for (int i = 0; i <= count; ++i) {
        eng::Object& tile = w.clone(pattern, &layer);
        tile.setActive(true);
        tile.name = layer.name + std::to_string(i);
        eng::Vec3 p = layer.position();
        tile.setPosition({width * static_cast<float>(i), p.y, p.z});
    }
    w.destroy(pattern);
    // The tiles now show the image, so the layer's own renderer would draw it twice.
    if (auto* own = layer.get<eng::SpriteRenderer>()) w.destroy(*own);
}

void backgroundLoop::update() {
    float dt = time().deltaTime();
    eng::Object& cam = gameObject();
    eng::Vec3 p = cam.position();
    // One step of a critically damped spring (smooth time 0.3 s) that starts at rest every frame.
    float fromRest = 0;
    p.x = eng::math::smoothDamp(p.x, p.x + scrollSpeed, fromRest, 0.3f, dt);
    // This steady part adds 0.2 units in a 0.02 s frame at speed 10.
    p.x += speed * dt;
    cam.setPosition(p);
}

void backgroundLoop::repositionChildObjects(eng::Object& layer) {
    if (layer.childCount() == 0) return;
    eng::Object* first = layer.child(0);
    eng::Object* last = layer.child(layer.childCount() - 1);
    float half = tileImageWidth(*last) / 2.0f - choke;
    float camX = gameObject().position().x;
    if (camX + screenBounds.x > last->position().x + half) {
        // Reordering keeps the leftmost tile first. With half 4.95 and the last tile at 20, a view
        // edge past 24.95 sends the first tile to 29.9.
        first->setAsLastSibling();
        eng::Vec3 lp = last->position();
        first->setPosition({lp.x + half * 2.0f, first->position().y, first->position().z});
    } else if (camX - screenBounds.x < first->position().x - half) {
        last->setAsFirstSibling();
        eng::Vec3 fp = first->position();
        last->setPosition({fp.x - half * 2.0f, last->position().y, last->position().z});
    }
}

void backgroundLoop::lateUpdate() {
    eng::Vec3 cam = gameObject().position();
    for (auto& ref : levels) {
        eng::Object* layer = ref.get();
        if (!layer) continue;
        repositionChildObjects(*layer);
        float lz = layer->position().z;
        // Camera z -10 and layer z 20 give 0.5, so the layer follows half the camera's travel and
        // seems farther away. At 0 it stands still in the world.
        float parallax = lz == 0.0f ? 0.0f : 1.0f - std::fabs(cam.z / lz);
        parallax = std::clamp(parallax, 0.0f, 1.0f);
        layer->setLocalPosition(layer->localPosition() + layer->localRotation() * eng::Vec3{parallax * (cam.x - lastScreenPosition.x), 0, 0});
    }
    // Updated after the loop, so every layer sees the same camera travel.
    lastScreenPosition = cam;
}

}  // namespace game
