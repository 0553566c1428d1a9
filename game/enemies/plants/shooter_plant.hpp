#pragma once
// The rooted shooter plant: it turns its mouth to the character every frame and spits a poison seed
// at it on each attack; three attacks wear it out. Its health bar stays level however it turns.
//
// Authoring: as every enemy (enemy_behaviour.hpp), with a child "ShootingPoint" at the mouth (its
// left, unturned) and the bar "Canvas" as a direct child. The attack clip calls "AttackTime",
// "Peashooter" and "Attack"; the death clip "Despawned" and "Over".

#include "game/enemies/common/enemy_behaviour.hpp"

#include <string>

namespace eng {
class Object;
}

namespace game {

class ShooterPlant : public eng::Cloneable<ShooterPlant, EnemyBehaviour> {
public:
    eng::Ref<eng::Object> ShootingPoint;  // the mouth the seeds leave from
    eng::Ref<eng::Object> target;         // the character
    std::string PoisonProyectileTag = "Poison";

    static constexpr float kFullHealth = 30;
    static constexpr float kWear = 10;

    // --- animation events ---
    void Attack() override;
    void Peashooter();

    void onCreate() override;
    void onStart() override;
    void update() override;

protected:
    float fullHealth() const override { return kFullHealth; }
    std::string_view spawnSound() const override;
    std::string_view deathSound() const override;
    void registerEvents(eng::Animator& a) override;

private:
    void faceTarget();
    eng::Ref<eng::Object> canvas_;
    eng::Vec3 barOffset_{};
};

}  // namespace game
