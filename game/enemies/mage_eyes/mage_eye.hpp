#pragma once
// The mage's floating eye, handed out by the hand-and-eye spawner: it follows the character's height
// for 2 to 4 s, holds still for a second while its beam charges, fires the beam (MageEyeLaser) and,
// once the beam has faded, leaves and asks the spawner for the next hand or eye.
//
// Authoring: on the pooled root, with its Animator (trigger "Despawn") on it or below it, its child
// beam `EyeLaser` (inactive, carrying MageEyeLaser) and the charge sound's AudioSource.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class EnemySpawner;
class HandEyeSpawner;

class MageEye : public eng::Cloneable<MageEye>, public IPooledObject {
public:
    eng::Ref<eng::Object> target;  // the character
    float speed = 1;
    float acceleration = 1;        // tracking speed = speed x acceleration units per second
    eng::Ref<eng::Animator> animator;
    bool AttackMode = false;       // still, about to fire or firing
    eng::Ref<EnemySpawner> enemySpawner;
    eng::Ref<HandEyeSpawner> mySpawner;
    eng::Ref<eng::Object> EyeLaser;
    eng::Ref<eng::AudioSource> laserAudioSource;

    static constexpr float kMinTracking = 2, kMaxTracking = 4;
    static constexpr float kChargeSeconds = 1;
    static constexpr float kDespawnDelay = 0.5f;
    static constexpr float kDespawnClipSeconds = 1;

    // Called by its beam once the beam is gone.
    void StartDespawn();

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    // After every update: the eye keeps to where the character ended up this frame.
    void lateUpdate() override;

private:
    void link();
    eng::Sequence Attack(float time);
    eng::Sequence Despawn();
};

}  // namespace game
