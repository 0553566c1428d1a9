#pragma once
// A shadow hand's missile: straight along its own left side at 30 units per second. Its hand destroys
// it after 2 s; its own 5 s end is a sequence of its own life, so it never reaches a later one.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class shadowMageMissle : public eng::Cloneable<shadowMageMissle> {
public:
    float speed = 30;
    eng::Ref<eng::Rigidbody2D> rb;
    float RotateSpeed = 50;  // these take no part in its flight
    float damage = 1;
    eng::Ref<eng::Object> reflectTarget;

    static constexpr float kLifetime = 5;

    void onCreate() override;
    void fixedUpdate() override;

private:
    eng::Sequence SelfDestruct();
};

}  // namespace game
