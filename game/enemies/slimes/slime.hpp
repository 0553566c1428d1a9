#pragma once
// The slime: an enemy of the common life cycle that spits one slime ball on each attack; its own
// wear (2 of its 6) ends it after its third attack if nothing else does.
//
// Authoring: as every enemy (enemy_behaviour.hpp). The attack clip calls "AttackTime", "SlimeBall"
// and "Attack"; the spawn clip "PLaySpawnSound"; the death clip "PLayDeathSound" and "Over".

#include "game/enemies/common/enemy_behaviour.hpp"

#include <string>

namespace game {

class Slime : public eng::Cloneable<Slime, EnemyBehaviour> {
public:
    int slimeHealth = 6;
    int slimeSelfDamage = 2;
    std::string slimeBallTag = "SlimeBall";

    // --- animation events ---
    void Attack() override;
    void SlimeBall();
    void PLaySpawnSound();
    void PLayDeathSound();

protected:
    float fullHealth() const override { return static_cast<float>(slimeHealth); }
    std::string_view spawnSound() const override;
    std::string_view deathSound() const override;
    void registerEvents(eng::Animator& a) override;
};

}  // namespace game
