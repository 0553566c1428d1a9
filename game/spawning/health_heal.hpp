#pragma once
// A heart of a created pickup group: drifts right for 10 s; gone when the character touches it (the
// character adds the heart by the object's tag).

#include "engine/core/component.hpp"

namespace game {

class HealthHeal : public eng::Cloneable<HealthHeal> {
public:
    float speed = 5;

    static constexpr float kLifetime = 10;

    void onStart() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
