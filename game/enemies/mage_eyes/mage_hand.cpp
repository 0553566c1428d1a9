/*
 * Times one visit of the hand. Each hand-out rewinds the animator and starts Attack, which throws
 * the missile, triggers the leaving clip, reports to the spawner and switches the hand off. The
 * height tracking in update runs beside that sequence and does not depend on its stage.
 */
#include "game/enemies/mage_eyes/mage_hand.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/mage_eyes/names.hpp"
#include "game/enemies/mage_eyes/tracking.hpp"
#include "game/spawning/hand_eye_spawner.hpp"

namespace game {

// Fills only the references that are still empty, so authored ones win. It is repeated at each
// hand-out to pick up whatever could not be found at creation.
void MageHand::link() {
    missleTag = std::string(mage_eye_names::kMissleTag);
    if (!animator) animator = gameObject().getInChildren<eng::Animator>(true);
    if (!target) target = world().findWithTag(tags::kPlayer);
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    if (!mySpawner) mySpawner = world().findComponent<HandEyeSpawner>();
}

void MageHand::onCreate() { link(); }

void MageHand::OnObjectSpawn() {
    link();
    if (eng::Animator* a = animator.get()) a->startOver();
    startSequence(Attack(world().random().range(kMinWait, kMaxWait)));
}

void MageHand::update() {
    if (const eng::Object* t = target.get()) trackHeight(gameObject(), *t, speed * acceleration, time().deltaTime());
}

eng::Sequence MageHand::Attack(float time) {
    co_await eng::WaitSeconds{time};
    // Without a pool or a missile the hand still leaves on time: the spawner must hear from it.
    if (ObjectPooler* pool = myObjectPooler.get())
        if (eng::Object* missile = pool->SpawnFromPool(missleTag, gameObject().position(), {}, true))
            missile->setPosition(gameObject().position());
    co_await eng::WaitSeconds{kAfterThrow};
    if (eng::Animator* a = animator.get()) a->setTrigger(mage_eye_names::kDespawnTrigger);
    // With a first wait of 3 s, the missile leaves at 3 s, the trigger is set at 4 s and the
    // spawner is told at 5 s.
    co_await eng::WaitSeconds{kDespawnClipSeconds};
    if (HandEyeSpawner* spawner = mySpawner.get()) spawner->StartEnemyTimer();
    gameObject().setActive(false);
}

}  // namespace game
