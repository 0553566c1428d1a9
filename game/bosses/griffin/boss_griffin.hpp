#pragma once
// The Steampunk Portal Room's boss: a clockwork griffin that follows the character between the worlds
// (its body moves) and attacks with a laser, a fan of three energy balls or a silence field that keeps
// the character from casting for 10 s; each move costs it health. Its first appearance brings out the
// two turret balls (GriffinBallsMovement). Its death trigger is its leave trigger, "Despawn": the leave
// clip ends in Death, which takes the whole boss away only once it has died.
//
// Authoring: the body carries this component first, then its EnemyHealth (isBoss), its circle
// collider tagged "Enemy" and its Animator (triggers "RayAttack", "HandAttack", "Silence",
// "Despawn"; flag "hasAttackedOnce"). The laser (`rayAttack`, carrying WyrmFireBreath) is a child of
// the body; the two fields named "Silence" and the turret balls sit under the boss container.

#include "game/bosses/common/boss.hpp"

#include <string>

namespace eng {
class SpriteRenderer;
}

namespace game {

class ObjectPooler;

class BossGriffin : public Boss {
public:
    eng::Ref<eng::Object> rayAttack;
    eng::Ref<eng::Object> silenceTop, silenceBot;
    bool silence = false;  // a field is up
    bool spawned = false;
    eng::Ref<eng::Object> GriffinBalls;
    std::string ProyectileTag = "EnergyBalls";
    eng::Ref<ObjectPooler> myObjectPooler;
    eng::Ref<eng::Object> container;              // the boss container: destroyed at its death
    eng::Ref<eng::SpriteRenderer> bodyRenderer;   // turned over with it below the line

    static constexpr float kFullHealth = 800;
    static constexpr float kLowerHeight = -5.58f, kUpperHeight = 4.82f;
    static constexpr float kLaserWear = 10, kBallWear = 5, kSilenceWear = 10;
    static constexpr float kSilenceSeconds = 10;

    // Where each shot of the fan leaves, from the griffin, and its turn about the screen axis.
    struct FanShot {
        float dx, dy, degrees;
    };
    static constexpr FanShot kFan[3] = {{-1.87f, -0.55f, 12.46f}, {-2.16f, 0.06f, 0}, {-2.21f, 1.2f, -13.678f}};

    // --- animation events ---
    void RayAttack();
    void ShootOne() { shoot(kFan[0]); }
    void ShootTwo() { shoot(kFan[1]); }
    void ShootThree() { shoot(kFan[2]); }
    void Silence();
    void DeactivateSilence();
    void Spawn();
    void Death();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void shoot(const FanShot& s);
    void wear(float amount);
};

}  // namespace game
