#pragma once
// The clockwork rabbit: an enemy of the common life cycle that stands and fires one wavy energy ball
// on each attack; 20 of its 60 wear away with each, so it runs down after its third. Its death counts
// a kill in each of its frames, hit or not, and the heart it leaves is made from its own template.
//
// Authoring: as every enemy (enemy_behaviour.hpp), with a child "ProyectileSpawner" at its muzzle
// (placed and turned as the shot should leave) and its appearance voice (an AudioSource). The attack
// clip calls "AttackTime", "EnergyBall" and "Attack"; the death clip "Despawned" and "Over".

#include "game/enemies/common/enemy_behaviour.hpp"

#include <string>

namespace eng {
class AudioSource;
class Object;
}  // namespace eng

namespace game {

class ClockworkRabbit : public eng::Cloneable<ClockworkRabbit, EnemyBehaviour> {
public:
    eng::Ref<eng::Object> ProyectileSpawner;
    eng::Ref<eng::Object> ClockworkBunnyProyectile;
    eng::Ref<eng::AudioSource> myAudioSource;
    std::string ProyectileTag = "ClockworkRabitProyectiles";

    static constexpr float kFullHealth = 60;
    static constexpr float kWear = 20;
    // The hearts a stage's rabbits may leave within a heart's life: a group of three rabbits in each
    // world struck down together.
    static constexpr int kHeartsReady = 6;

    // --- animation events ---
    void Attack() override;
    void EnergyBall();

    void onCreate() override;
    void onStart() override;
    // A rabbit made ahead of play makes the hearts it may leave ahead of play too.
    void prepare() override;

protected:
    float fullHealth() const override { return kFullHealth; }
    std::string_view spawnSound() const override { return {}; }
    std::string_view deathSound() const override;
    void registerEvents(eng::Animator& a) override;
    void appeared() override;
    bool countsEveryDeathFrame() const override { return true; }
    void leaveHeal(eng::Vec3 where) override;
};

}  // namespace game
