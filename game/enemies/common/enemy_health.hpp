#pragma once
// The health of every enemy and boss. Attackers lower `health` and set `Hit`; the enemy's behaviour
// component reads both and plays the death itself.
//
// Start order: on every enemy template the behaviour component is added before EnemyHealth. Components
// start and update in the order they were added, so the behaviour writes `maxHealth` before this
// component fills `health` from it, and the behaviour's kill count sees `Hit` before this component
// clears it in the same frame.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/templates.hpp"

namespace eng {
class Slider;
}

namespace game {

class EnemyHealth : public eng::Cloneable<EnemyHealth> {
public:
    float maxHealth = 1;
    float health = 1;                 // may go below zero; cut back to maxHealth every frame
    eng::Ref<eng::Slider> healthSlider;  // "Canvas/Slider" below the enemy
    bool Hit = false;                 // a player attack struck; cleared by the next frame update
    bool CanSpawnHeal = false;        // the player struck within the last MaxHitTime seconds
    float hitTime = 6;
    float MaxHitTime = 6;
    bool isBoss = false;              // the Destruction rune spares bosses
    bool MoneyBag = false;            // drops money on every frame it was hit
    const eng::Template* EnemyMoneyPrefab = nullptr;

    void TakeDamage(float damage) { health -= damage; }
    // Lowers health and marks the hit, as every contact attacker does.
    void Strike(float damage) {
        health -= damage;
        Hit = true;
    }
    void SpawnCoins();

    void onStart() override;
    void update() override;
};

}  // namespace game
