/*
 * Three independent rigs set the position of their own object. The view easing picks its target in
 * update and moves in lateUpdate, and the aspect fit works from the position saved at start, so
 * its shifts never pile up.
 */
#include "game/flow/camera_rigs.hpp"

#include "engine/core/world.hpp"
#include "game/player/character.hpp"

#include <algorithm>

namespace game {

void MoveCamera::onStart() {
    if (!Cha) Cha = world().findComponent<character>();
    currentView = views[0];
}

void MoveCamera::update() { currentView = Cha && Cha->top ? views[1] : views[0]; }

void MoveCamera::lateUpdate() {
    // At speed 3 a 0.02 s frame covers 6% of the remaining way; the clamp keeps a long frame from
    // overshooting.
    float t = std::clamp(transitionSpeed * time().deltaTime(), 0.0f, 1.0f);
    eng::Vec3 p = gameObject().position();
    gameObject().setPosition(p + (currentView - p) * t);
}

void FollowCamerMovement::onStart() { offset = gameObject().position().x; }

void FollowCamerMovement::update() {
    if (!CameraTarget) return;
    gameObject().setPosition({CameraTarget->position().x + 7.4f, gameObject().position().y, 0});
}

void CameraAspectRatioScaler::onStart() { OriginPosition = gameObject().position(); }

void CameraAspectRatioScaler::update() {
    if (ReferenceResolution.x == 0 || ReferenceResolution.y == 0 || screenSize.y == 0) return;
    // A 4:3 screen against 16:9 gives about -0.33, a step backwards; equal shapes give 0.
    float f = 1.0f - (ReferenceResolution.x / ReferenceResolution.y) / (screenSize.x / screenSize.y);
    eng::Object& o = gameObject();
    o.setPosition(OriginPosition + o.forward() * (f * ZoomFactor.z) + o.right() * (f * ZoomFactor.x) +
                  o.up() * (f * ZoomFactor.y));
}

}  // namespace game
