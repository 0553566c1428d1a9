#pragma once
// A group of shadow hands placed by one of the fight's spawners: one or two passes in which each hand
// in turn, every 0.5 s, starts its attack (costing the mage 2 while its shield is down); 1.5 s after
// the last the hands go back through their portals, the group reports them down and is gone 1.5 s
// later.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <vector>

namespace game {

class EnemyHealth;
class EnemySpawner;
class ShadowMage;
class ShadowMageHand;

class ShadowHandGroup : public eng::Cloneable<ShadowHandGroup> {
public:
    std::vector<eng::Ref<ShadowMageHand>> Hands;
    int myEnemyCount = 1;
    eng::Ref<EnemySpawner> enemySpawner;
    eng::Ref<EnemyHealth> ShadowMageHealth;
    eng::Ref<ShadowMage> ShadowMageCS;
    int attackPasses = 0;  // drawn at the start: 1 or 2

    static constexpr float kBetweenHands = 0.5f, kBeforeLeaving = 1.5f, kBeforeGone = 1.5f;
    static constexpr float kSelfDamage = 2;

    void onStart() override;

private:
    eng::Sequence TimedAttack(int AttackTimes);
    void DespawnShadowHands();
    eng::Sequence DestroyGroup();
};

}  // namespace game
