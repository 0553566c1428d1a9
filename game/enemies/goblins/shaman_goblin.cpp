/*
 * Switches a summoner between away and present and lets it call one group at a time. While it is
 * present a countdown starts the attack clip, whose event creates the chosen template under
 * summonContainer; enemiespresent then holds back both the next call and a return until that
 * container is empty. Being struck down sends it away for a while instead of destroying it, and
 * the object goes when LevelOver comes after the stage has ended. It runs this cycle itself,
 * sharing countKill and dropHeal with the common one.
 */
#include "game/enemies/goblins/shaman_goblin.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/show.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/names.hpp"
#include "game/enemies/common/names.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void ShamanGoblin::onCreate() {
    anim = gameObject().getInChildren<eng::Animator>(true);
    health = gameObject().get<EnemyHealth>();
    if (!hitArea) hitArea = gameObject().get<eng::Collider>();
    if (eng::Animator* a = anim.get()) {
        a->registerEvent(goblin_names::kSpawnEnemiesEvent, *this, [this] { SpawnEnemies(); });
        a->registerEvent("Over", *this, [this] { Over(); });
        a->registerEvent(goblin_names::kLevelOverEvent, *this, [this] { LevelOver(); });
    }
    // Its calls all stage long then cost no allocation.
    summons_.prewarm(world(), summonName, 1);
}

void ShamanGoblin::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    show(MoneyBagObject, false);
    if (EnemyHealth* h = health.get()) h->maxHealth = static_cast<float>(myHealth);
    spawnTime = world().random().range(kFirstAppearMin, kFirstAppearMax);
    summonTime = kFirstSummon;
    summonContainer = gameObject().findChild(goblin_names::kSummonContainerName);
    // It starts away, with its hit area off until comeBack.
    showPresence(false);
}

void ShamanGoblin::update() {
    const float dt = time().deltaTime();
    spawnTime -= dt;
    if (spawnTime <= 0 && !isPresent && !enemiespresent) comeBack();
    if (isPresent && !enemiespresent) summonTime -= dt;
    if (summonTime <= 0 && !enemiespresent) {
        if (eng::Animator* a = anim.get()) a->setTrigger(enemy_names::kAttackTrigger);
        // Picked now because the clip's event reads it later. With three names the draw is 0, 1 or
        // 2; an empty list gives 0.
        summonType = summonName.empty() ? 0 : world().random().range(0, static_cast<int>(summonName.size()) - 1);
        summonTime = world().random().range(kSummonMin, kSummonMax);
    }
    // This also clears the flag after a call that created nothing, so the shaman does not wait for
    // a group that never came.
    if (!summonContainer || summonContainer->childCount() == 0) enemiespresent = false;
    EnemyHealth* h = health.get();
    if (h && h->health <= 0 && isPresent) leave(true);
    const GameStats* stats = GameStats::stats.get();
    if (stats && stats->spawnHouse) leave(false);
}

void ShamanGoblin::comeBack() {
    // Without this refill the death test later in the same update would send it straight off
    // again.
    if (EnemyHealth* h = health.get()) h->health = static_cast<float>(myHealth);
    if (eng::Animator* a = anim.get()) a->setTrigger(enemy_names::kSpawnTrigger);
    show(MoneyBagObject, true);
    isPresent = true;
    showPresence(true);
}

// Struck down within the hit window it dies and counts; otherwise, or when the stage ends, it only
// slips away.
void ShamanGoblin::leave(bool struckDown) {
    const EnemyHealth* h = health.get();
    const bool dies = struckDown && h && h->CanSpawnHeal;
    if (struckDown) {
        // Health stays spent until comeBack, so clearing this keeps the death test from firing
        // again in the next frame.
        isPresent = false;
        spawnTime = kAwayAfterDeath;
        showPresence(false);
    }
    if (eng::Animator* a = anim.get())
        a->setTrigger(dies ? enemy_names::kDieTrigger : goblin_names::kDespawnTrigger);
    invoke(kMoneyBagDelay, [this] { DisableMoneyBag(); });
    if (dies) countKill();
}

void ShamanGoblin::showPresence(bool present) {
    if (eng::Collider* c = hitArea.get()) c->setEnabled(present);
}

void ShamanGoblin::SpawnEnemies() {
    if (const eng::Template* t = summons_.at(world(), summonName, static_cast<size_t>(summonType)))
        world().instantiate(*t, gameObject().position(), {}, summonContainer.get());
    // Raised after the group is in the container, so the next update's child count already sees
    // it.
    enemiespresent = true;
}

void ShamanGoblin::Over() {
    if (health && health->CanSpawnHeal) dropHeal(myObjectPooler.get(), HealTag, gameObject().position());
}

void ShamanGoblin::LevelOver() {
    const GameStats* stats = GameStats::stats.get();
    // Before the stage has ended the event does nothing, since the shaman may still return.
    if (!stats || !stats->spawnHouse) return;
    world().destroy(gameObject().parent() ? *gameObject().parent() : gameObject());
}

void ShamanGoblin::DisableMoneyBag() { show(MoneyBagObject, false); }

}  // namespace game
