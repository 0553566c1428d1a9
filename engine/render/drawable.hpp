#pragma once
// Anything that draws: sprites, lines, particles, UI canvases. A drawable component registers with the
// RenderSystem while it is active (onEnable/onDisable) and is drawn in (sortingLayer, sortingOrder) order,
// ties in registration order. World-space drawables use the camera mapping of the context; screen-space
// ones (UI canvases) draw in canvas pixels directly.

#include "engine/core/math.hpp"
#include "engine/render/render_backend.hpp"

namespace eng {

// Sorting layers used across the game; lower draws first.
namespace sorting {
inline constexpr int kBackground = -100;
inline constexpr int kWorld = 0;
inline constexpr int kEffects = 50;
inline constexpr int kWorldUi = 80;
inline constexpr int kScreenUi = 100;
inline constexpr int kOverlay = 200;
}  // namespace sorting

struct RenderContext {
    RenderBackend& backend;
    // Orthographic camera: world point -> canvas pixel.
    Vec2 cameraPosition;        // world x, y at the centre of the screen
    float pixelsPerUnit = 100;  // canvas pixels per world unit
    Vec2 canvasSize{1920, 1080};

    Vec2 worldToScreen(Vec3 p) const {
        return {canvasSize.x * 0.5f + (p.x - cameraPosition.x) * pixelsPerUnit,
                canvasSize.y * 0.5f - (p.y - cameraPosition.y) * pixelsPerUnit};
    }
    Vec3 screenToWorld(Vec2 s) const {
        return {cameraPosition.x + (s.x - canvasSize.x * 0.5f) / pixelsPerUnit,
                cameraPosition.y - (s.y - canvasSize.y * 0.5f) / pixelsPerUnit, 0};
    }
};

class Drawable {
public:
    virtual ~Drawable() = default;
    int sortingLayer = sorting::kWorld;
    int sortingOrder = 0;
    virtual void draw(RenderContext& ctx) = 0;
};

}  // namespace eng
