/*
 * Maps between canvas pixels and world points, flipping y because canvas y grows downwards. With
 * the default size of 5.4 and a 1080 high canvas, one unit is 100 pixels.
 */
#include "engine/render/camera.hpp"

#include "engine/core/object.hpp"
#include "engine/render/render_system.hpp"

namespace eng {

Vec3 Camera::screenToWorld(Vec2 s, Vec2 canvas) const {
    Vec3 p = gameObject().position();
    float ppu = pixelsPerUnit(canvas.y);
    return {p.x + (s.x - canvas.x * 0.5f) / ppu, p.y - (s.y - canvas.y * 0.5f) / ppu, p.z};
}

Vec2 Camera::worldToScreen(Vec3 w, Vec2 canvas) const {
    Vec3 p = gameObject().position();
    float ppu = pixelsPerUnit(canvas.y);
    return {canvas.x * 0.5f + (w.x - p.x) * ppu, canvas.y * 0.5f - (w.y - p.y) * ppu};
}

void Camera::onEnable() {
    if (auto* rs = renderSystemOf(*this)) rs->setCamera(this);
}

void Camera::onDisable() {
    // Another camera may have taken over since; it must stay set.
    if (auto* rs = renderSystemOf(*this); rs && rs->camera() == this) rs->setCamera(nullptr);
}

}  // namespace eng
