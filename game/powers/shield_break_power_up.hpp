#pragma once
// The shadow arrow: homes on the nearest enemy, searching again every physics step while it has none;
// the final boss's shield breaks when it touches it (the arrow carries the tag "FinalBossToken").

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class ShieldBreakPowerUp : public eng::Cloneable<ShieldBreakPowerUp>, public IPooledObject {
public:
    float speed = 8;
    float RotateSpeed = 50;
    int damage = 10;
    eng::Ref<eng::Object> target;  // kept across hand-outs: a new search only runs while there is none
    eng::Ref<eng::Rigidbody2D> rb;

    // Its lifetime comes from the token that launched it (StartDeactivate right after the hand-out).
    void OnObjectSpawn() override;
    void StartDeactivate(float time);
    void onCreate() override;
    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void searchTarget();
    eng::Sequence Deactivate(float time);
};

}  // namespace game
