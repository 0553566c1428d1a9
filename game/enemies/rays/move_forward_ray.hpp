#pragma once
// The ray carriers' mover: keeps pace with the camera (`speed`) and eases `scrollSpeed` ahead by one
// step of the same spring as the camera's, started from rest every frame. That step depends on the
// frame time, so the drift it adds is larger at lower frame rates: at 60 frames a second about
// 0.336 x scrollSpeed per second, at 30 about 0.632 x scrollSpeed.

#include "engine/core/component.hpp"

namespace game {

class MoveForwardRay : public eng::Cloneable<MoveForwardRay> {
public:
    float scrollSpeed = 0;
    float speed = 10;

    static constexpr float kSmoothTime = 0.3f;

    void update() override;
};

}  // namespace game
