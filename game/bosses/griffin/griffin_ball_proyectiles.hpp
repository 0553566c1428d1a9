#pragma once
// A turret ball's shot, inside a pooled container: it flies along its own x axis at its authored,
// signed speed (the balls face away from the character, so the speed is negative) and is gone 3 s
// after the hand-out that threw it. A kick sends it back at the griffin (or off at random); once sent
// back it hurts the first enemy it meets.
//
// Authoring: the container's child, tagged as an enemy shot with its trigger collider; `hasParent` set.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <cstdint>

namespace eng {
class Collider;
}

namespace game {

class GriffinBallProyectiles : public eng::Cloneable<GriffinBallProyectiles>, public IPooledObject {
public:
    eng::Ref<eng::Object> target;           // the character
    eng::Ref<eng::Collider> myCollider2D;
    bool reflected = false;
    float angle = 0;                        // degrees
    eng::Ref<eng::Object> sourceTransform;  // the griffin
    float speed = -10;
    eng::Ref<eng::Object> myParent;
    bool hasParent = true;

    static constexpr float kLifetime = 3;
    static constexpr float kReflectedDamage = 10;

    void Deactivate();

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void aimAt(const eng::Object& at);
    // Each hand-out has its own number, so the 3 s call of an earlier flight, still pending when the
    // pool took the shot back and threw it again, leaves the new flight alone.
    uint64_t flight_ = 0;
};

}  // namespace game
