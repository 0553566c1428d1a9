/*
 * Walks a bomb along x while a timer sequence counts down to its explosion. Two paths lead to the
 * blast: the sequence, which also plays the sound and switches the bomb off after a wait, and
 * update, which watches for lost health or the stage's end. The first start and each hand-out both
 * go through arm.
 */
#include "game/enemies/clockwork/clockwork_bomb.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/audio_manager.hpp"
#include "game/enemies/clockwork/names.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void ClockworkBomb::onCreate() {
    // Links already set in the scene or template are kept; the object is searched for the missing
    // ones.
    if (!myCollider) myCollider = gameObject().get<eng::CircleCollider2D>();
    if (!health) health = gameObject().get<EnemyHealth>();
    if (!animator) animator = gameObject().getInChildren<eng::Animator>(true);
    if (eng::Animator* a = animator.get())
        a->registerEvent(clockwork_names::kOverEvent, *this, [this] { Over(); });
}

void ClockworkBomb::arm() {
    // Set before the health component, which sits after this one, fills itself at its first start;
    // with 1 health a single hit is enough.
    if (EnemyHealth* h = health.get()) h->maxHealth = 1;
    startSequence(ExplodeTimer());
}

void ClockworkBomb::onStart() { arm(); }

void ClockworkBomb::OnObjectSpawn() {
    // A copy taken back in the middle of its blast walks in whole.
    if (eng::Animator* a = animator.get()) a->startOver();
    arm();
}

eng::Sequence ClockworkBomb::ExplodeTimer() {
    co_await eng::WaitSeconds{timeToExplode};
    AudioManager::PlayIn(world(), clockwork_names::kBombExplodeSound);
    if (eng::Animator* a = animator.get()) a->setTrigger(clockwork_names::kExplodeTrigger);
    co_await eng::WaitSeconds{kAfterExplosion};
    gameObject().setActive(false);
}

void ClockworkBomb::update() {
    gameObject().translate({speed * time().deltaTime(), 0, 0});
    const EnemyHealth* h = health.get();
    const GameStats* stats = GameStats::stats.get();
    // This path sets the trigger and nothing more: the clip's Over event switches the bomb off.
    if ((h && h->health <= 0) || (stats && stats->spawnHouse))
        if (eng::Animator* a = animator.get()) a->setTrigger(clockwork_names::kExplodeTrigger);
}

void ClockworkBomb::Over() { gameObject().setActive(false); }

}  // namespace game
