#pragma once
// The ice golem: appears with three boulders about it and throws them all at once on each attack,
// never while one is still coming back. Its boulders break as it weakens: the first at two thirds of
// its health, the third at one third, the second when it dies. Each attack costs it 10 of its 60.
//
// Authoring: the golem's root holds the golem (this component first, then its EnemyHealth, a collider
// tagged "Enemy", and its picture's Animator with the life cycle's triggers; the attack clip calls
// "AttackTime", "ThrowBoulders" and "Attack", the death clip "Despawned" and, at its end, "Over") and
// its three boulders. Its removal destroys that root, boulders and all, and nothing above it.

#include "game/enemies/common/enemy_behaviour.hpp"

namespace game {

class IceGolemBoulder;

class IceGolem : public eng::Cloneable<IceGolem, EnemyBehaviour> {
public:
    // Weak links: a broken boulder is gone, and reads as gone.
    eng::Ref<IceGolemBoulder> Boulder1, Boulder2, Boulder3;

    static constexpr float kFullHealth = 60;
    static constexpr float kWear = 10;

    // --- animation events ---
    void Attack() override;
    void ThrowBoulders();

    void update() override;

protected:
    float fullHealth() const override { return kFullHealth; }
    std::string_view spawnSound() const override;
    std::string_view deathSound() const override;
    void registerEvents(eng::Animator& a) override;
    void removeFromStage() override;
    void appeared() override;
    void dying() override;
};

}  // namespace game
