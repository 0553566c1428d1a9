#pragma once
// The camera rigs of a level: easing between the two worlds' views, following the character,
// and fitting screens whose shape differs from the reference.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <array>

namespace game {

class character;

class MoveCamera : public eng::Component {
public:
    std::array<eng::Vec3, 2> views{};  // 0: the normal world, 1: the mirrored world
    float transitionSpeed = 3.0f;
    eng::Vec3 currentView;
    eng::Ref<character> Cha;

    void onStart() override;
    void update() override;
    void lateUpdate() override;
};

class FollowCamerMovement : public eng::Component {
public:
    eng::Ref<eng::Object> CameraTarget;
    float offset = 0;

    void onStart() override;
    void update() override;
};

class CameraAspectRatioScaler : public eng::Component {
public:
    eng::Vec2 ReferenceResolution{1920, 1080};
    eng::Vec3 ZoomFactor{1, 1, 1};
    eng::Vec3 OriginPosition;
    // The device's screen in pixels; the canvas keeps the reference shape, so this is the window's shape.
    eng::Vec2 screenSize{1920, 1080};

    void onStart() override;
    void update() override;
};

}  // namespace game
