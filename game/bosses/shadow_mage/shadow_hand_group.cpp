/*
 * Runs one group of hands from arrival to removal as a chain of sequences: TimedAttack starts the
 * hands one by one, then DespawnShadowHands sends them off and DestroyGroup removes the group. The
 * spawner is told the group's size at the start and gets one OneDown per entry of Hands at the
 * end.
 */
#include "game/bosses/shadow_mage/shadow_hand_group.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/bosses/shadow_mage/shadow_mage_hand.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_spawner.hpp"

namespace game {

void ShadowHandGroup::onStart() {
    attackPasses = world().random().range(1, 2);
    startSequence(TimedAttack(attackPasses));
    enemySpawner = spawnerForHeight(world(), gameObject().position().y);
    if (enemySpawner)
        enemySpawner->SetEnemyCount(myEnemyCount);
    else
        eng::log::warn("ShadowHandGroup: no spawner for " + gameObject().name);
    if (eng::Object* mage = world().find(shadow_mage_names::kMageName)) {
        ShadowMageHealth = mage->get<EnemyHealth>();
        ShadowMageCS = mage->get<ShadowMage>();
    }
}

// Five hands and two passes attack from 0.5 s to 5 s, leave at 6.5 s, and the group is gone at 8
// s. An empty slot still takes its half second and still costs the mage health while the shield is
// down.
eng::Sequence ShadowHandGroup::TimedAttack(int AttackTimes) {
    for (int pass = 0; pass < AttackTimes; ++pass) {
        for (size_t i = 0; i < Hands.size(); ++i) {
            co_await eng::WaitSeconds{kBetweenHands};
            if (Hands[i]) Hands[i]->StartAttacking();
            if (ShadowMageCS && !ShadowMageCS->ShieldIsUp && ShadowMageHealth) ShadowMageHealth->TakeDamage(kSelfDamage);
        }
    }
    co_await eng::WaitSeconds{kBeforeLeaving};
    DespawnShadowHands();
}

void ShadowHandGroup::DespawnShadowHands() {
    for (auto& hand : Hands) {
        if (hand) hand->StartDespawning();
        if (enemySpawner) enemySpawner->OneDown();
    }
    startSequence(DestroyGroup());
}

eng::Sequence ShadowHandGroup::DestroyGroup() {
    co_await eng::WaitSeconds{kBeforeGone};
    world().destroy(gameObject());
}

}  // namespace game
