#pragma once
// The orthographic camera. Its object's x and y are the centre of the view; z is kept for parallax.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Camera : public Component {
public:
    // Half the view's height in world units.
    float orthographicSize = 5.4f;
    Color background = Color::hex("#1b1430");

    float pixelsPerUnit(float canvasHeight = 1080.0f) const { return canvasHeight * 0.5f / orthographicSize; }
    // A canvas pixel on the camera's plane -> world point (the top-right corner gives the view's bounds).
    Vec3 screenToWorld(Vec2 screen, Vec2 canvas = {1920, 1080}) const;
    Vec2 worldToScreen(Vec3 world, Vec2 canvas = {1920, 1080}) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
