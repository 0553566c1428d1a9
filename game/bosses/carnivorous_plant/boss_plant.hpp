#pragma once
// The Inner Jungle's boss: a carnivorous plant rooted on the line, one head in each world. It never
// moves between the worlds; its heads share one health (PlantHealth) and each of its three moves (a
// poison cloud, a bite, a storm of sharp leaves) costs it 5 of it, so it wilts in the end even if
// nobody strikes it. It stays where it stood when it dies.
//
// Authoring: this component sits on the upper head first, then that head's EnemyHealth (isBoss,
// maxHealth authored: the plant's full health), its box collider tagged "Enemy" and its damage record
// (the bite). `anim` is the plant's own Animator, on the object both heads hang from: triggers
// "Attack1", "Attack2", "Attack3", "Attack1End", "Death"; the idle state carries PlantIdle; the poison
// clip calls "ActivatePosion" and the poison's end "DeactivatePoison", the bite clip "TakeDamageBite",
// the leaf clip "ActivateLeaves" and "DeactivateLeaves", the clips that hide and show the heads
// "DeactivateCollider" and "ActivateCollider". `poisonAttack` is the inactive poison cloud (with
// PoisonAttack and an Animator with the trigger "End"); `leafAttack` the leaf spawner.

#include "game/bosses/common/boss.hpp"

namespace game {

class CarnovorousPlantSpawner;

class BossPlant : public Boss {
public:
    eng::Ref<eng::Object> poisonAttack;
    eng::Ref<CarnovorousPlantSpawner> leafAttack;
    float poisonTime = 4;  // how long the next poison cloud lasts
    bool poison = false;   // a poison cloud is out
    // The lower head's collider: hidden and shown with this head's, so neither can be hit on the way in.
    eng::Ref<eng::Collider> otherHeadCollider;

    static constexpr float kAttackWear = 5;
    static constexpr float kPoisonMin = 4, kPoisonMax = 5;

    // --- animation events ---
    void ActivatePosion();
    void EndPoison();
    void DeactivatePoison();
    void TakeDamageBite();
    void ActivateLeaves();
    void DeactivateLeaves() {}

    void onCreate() override;
    void update() override;

private:
    void wear();
    float drawPoisonTime();
};

}  // namespace game
