#pragma once
// The goblin archer: pops up, looses an arrow at the character on each attack and tires of it, three
// attacks and it is spent. It comes in herds from the group spawners or from a shaman's call, and
// reports to no spawner (its herd's group does the counting by emptying).

#include "game/enemies/common/enemy_behaviour.hpp"

#include <string>

namespace game {

class ArcherGoblin : public eng::Cloneable<ArcherGoblin, EnemyBehaviour> {
public:
    std::string arrowTag = "arrow";

    static constexpr float kFullHealth = 9;
    static constexpr float kWear = 3;
    // Where the arrow leaves the bow, from the archer's centre.
    static constexpr eng::Vec3 kBowOffset{-1.2f, -0.2f, 0};

    // --- animation events ---
    void Attack() override;
    void Arrow();

protected:
    float fullHealth() const override { return kFullHealth; }
    EnemyTimings timings() const override;
    std::string_view spawnSound() const override;
    std::string_view deathSound() const override;
    bool reportsToSpawner() const override { return false; }
    void registerEvents(eng::Animator& a) override;
};

}  // namespace game
