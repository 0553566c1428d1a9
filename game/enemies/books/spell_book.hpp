#pragma once
// What the three flying spell books share: their health and wear numbers (raised from level 2), their
// sounds, and the life cycle of every enemy. Each book adds its shot.

#include "game/enemies/common/enemy_behaviour.hpp"

namespace game {

class SpellBook : public EnemyBehaviour {
public:
    int BookHealth = 8;

    static constexpr std::string_view kSpawnSound = "BookSpawn";
    static constexpr std::string_view kDeathSound = "BookDeSpawn";
    // The books' graphs flash the picture when a player attack lands.
    static constexpr std::string_view kHurtTrigger = "Hurt";

    void update() override;

protected:
    // The numbers of the level being played, applied before the health is filled.
    virtual void applyLevelValues(int /*levelIndicator*/) {}
    // Lowers the book's own health by one attack's wear.
    void wear(float amount);
    // The book's shot container from the pool at the book, unturned; nullptr when the pool has none.
    eng::Object* takeShot(std::string_view tag, bool toEveryChild);

    float fullHealth() const override { return static_cast<float>(BookHealth); }
    std::string_view spawnSound() const override { return kSpawnSound; }
    std::string_view deathSound() const override { return kDeathSound; }

    void onStart() override;
};

}  // namespace game
