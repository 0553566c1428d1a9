#pragma once
// The goblin shield bearer: it never attacks; it stands in the way behind its shield, soaking up the
// player's shots, and wears itself down by 10 every 2 s, so that it leaves in the end on its own.
//
// Authoring: `MyCircleCollider2D` links the bearer's own solid circle collider (tagged "Enemy"). It is
// switched off at set-up and comes on 0.5 s after the bearer appears; the death clip ("Despawn") ends
// in "Over".

#include "game/enemies/common/enemy_behaviour.hpp"

namespace eng {
class CircleCollider2D;
}

namespace game {

class ShieldGoblin : public eng::Cloneable<ShieldGoblin, EnemyBehaviour> {
public:
    int myHealth = 50;
    eng::Ref<eng::CircleCollider2D> MyCircleCollider2D;

    static constexpr float kWear = 10;
    static constexpr float kWearEvery = 2;
    static constexpr float kColliderDelay = 0.5f;
    static constexpr float kShieldBlow = 10;  // what a solid blow from a player's shot costs

    // Never called by its clips: the bearer has no attack.
    void Attack() override {}
    // Scheduled calls.
    void LoseHealth();
    void EnableCollider();

    void onStart() override;
    void onCollisionEnter(const eng::Collision& collision) override;

protected:
    float fullHealth() const override { return static_cast<float>(myHealth); }
    EnemyTimings timings() const override;
    std::string_view spawnSound() const override;
    std::string_view deathSound() const override;
    std::string_view deathTrigger() const override;
    bool reportsToSpawner() const override { return false; }
    void appeared() override;
    void dying() override;
};

}  // namespace game
