#pragma once
// The mage's floating hand, handed out by the hand-and-eye spawner: it follows the character's height
// for its whole life, throws one mage missile after 2 to 4 s, then leaves and asks the spawner for the
// next hand or eye.
//
// Authoring: on the pooled root, with its Animator (trigger "Despawn") on it or below it. The scene's
// pool holds the "MageMissle" containers.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <string>

namespace eng {
class Animator;
}

namespace game {

class HandEyeSpawner;
class ObjectPooler;

class MageHand : public eng::Cloneable<MageHand>, public IPooledObject {
public:
    eng::Ref<eng::Object> target;  // the character
    float speed = 1;
    float acceleration = 1;        // tracking speed = speed x acceleration units per second
    eng::Ref<eng::Animator> animator;
    eng::Ref<HandEyeSpawner> mySpawner;
    std::string missleTag = "MageMissle";
    eng::Ref<ObjectPooler> myObjectPooler;

    static constexpr float kMinWait = 2, kMaxWait = 4;
    static constexpr float kAfterThrow = 1;
    static constexpr float kDespawnClipSeconds = 1;

    void onCreate() override;
    void OnObjectSpawn() override;
    void update() override;

private:
    void link();
    eng::Sequence Attack(float time);
};

}  // namespace game
