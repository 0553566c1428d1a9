#pragma once
// Movers that carry an object to the right, speeding up to `maxspeed`. Enemies, enemy shots and the end
// house start at full speed. MoveForward stops at `maxspeed`; MoveForwardCustom lets its last speed-up
// step overshoot it, as the objects that carry it were tuned with.

#include "engine/core/component.hpp"

namespace game {

class MoveForward : public eng::Cloneable<MoveForward> {
public:
    float speed = 2;
    float maxspeed = 10;
    float acceleration = 2;

    void onStart() override;
    void update() override;

protected:
    void step(bool clampToMax);
};

class MoveForwardCustom : public eng::Cloneable<MoveForwardCustom, MoveForward> {
public:
    MoveForwardCustom() { speed = 0; }
    void update() override;
};

}  // namespace game
