#pragma once
// One of the ice book's two lances, inside a pooled container: the pair flies left and spreads to
// 2 units apart. Kicked back with aim, a lance flies at the book that threw it.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
}

namespace game {

class IceLance : public eng::Cloneable<IceLance>, public IPooledObject {
public:
    float speed = 3;
    bool reflected = false;
    eng::Ref<eng::Object> sourceTransform;  // the book that threw it
    eng::Ref<eng::Animator> myAnimator;
    int ID = 1;            // 1: the upper lance, 2: the lower one; any other spreads not by itself
    float finalPos = 1;    // local height it spreads to
    bool separate = false; // spreading finished
    float separationSpeed = 2;

    static constexpr eng::Vec3 kStart{-0.8f, 0, 0};
    static constexpr float kReflectedDamage = 10;

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
