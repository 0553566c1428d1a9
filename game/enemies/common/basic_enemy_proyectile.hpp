#pragma once
// The plain enemy shot: flies left along its own x axis, can be kicked back, and returns to its pool
// after 3 s, on the character (unless piercing), or on an enemy once reflected.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <cstdint>

namespace game {

class BasicEnemyProyectile : public eng::Cloneable<BasicEnemyProyectile>, public IPooledObject {
public:
    float speed = 20;
    bool reflected = false;
    bool piercing = false;           // passes through the character
    eng::Ref<eng::Object> myParent;  // the pooled container around the shot
    bool hasParent = false;

    static constexpr float kFlightTime = 3.0f;
    static constexpr float kReflectedDamage = 10.0f;

    void onCreate() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void Deactivate();

private:
    // Each hand-out has its own number, so the 3 s call of an earlier flight, still pending after the
    // shot came back early and went out again, leaves the new flight alone.
    uint64_t flight_ = 0;
};

}  // namespace game
