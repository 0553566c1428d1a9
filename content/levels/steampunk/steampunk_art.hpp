#pragma once
// Where the Steampunk Portal Room's pictures are (under assets/, drawn by tools/gen_steampunk.py), their
// sizes in world units (108 reference pixels to the unit, see assets/README.md) and the order they are
// drawn in, back to front.

#include "engine/core/math.hpp"

namespace content::steampunk::art {

inline constexpr int kEnemyOrder = 12, kBossOrder = 13, kShotOrder = 14, kFieldOrder = 15;

struct Picture {
    const char* path;
    eng::Vec2 size;
};

// The room's layers
inline constexpr const char* kFarGears = "sprites/steampunk/far_gears.svg";
inline constexpr const char* kFarPortals = "sprites/steampunk/far_portals.svg";
inline constexpr const char* kMiddlePipes = "sprites/steampunk/middle_pipes.svg";
inline constexpr const char* kNearCogs = "sprites/steampunk/near_cogs.svg";
inline constexpr const char* kNearCoils = "sprites/steampunk/near_coils.svg";

// The clockwork creatures
inline constexpr Picture kRabbit{"sprites/clockwork/rabbit.svg", {150.0f / 108, 150.0f / 108}};
inline constexpr Picture kRabbitFire{"sprites/clockwork/rabbit_fire.svg", {150.0f / 108, 150.0f / 108}};
inline constexpr Picture kEnergyBall{"sprites/clockwork/energy_ball.svg", {64.0f / 108, 64.0f / 108}};
inline constexpr Picture kBomb{"sprites/clockwork/bomb.svg", {120.0f / 108, 120.0f / 108}};
inline constexpr Picture kBombLit{"sprites/clockwork/bomb_lit.svg", {120.0f / 108, 120.0f / 108}};
inline constexpr Picture kBlast{"sprites/clockwork/blast.svg", {240.0f / 108, 240.0f / 108}};

// The slimes
inline constexpr Picture kSlime{"sprites/slimes/slime.svg", {140.0f / 108, 120.0f / 108}};
inline constexpr Picture kSlimeSpit{"sprites/slimes/slime_spit.svg", {140.0f / 108, 120.0f / 108}};
inline constexpr Picture kSlimeBall{"sprites/slimes/slime_ball.svg", {60.0f / 108, 48.0f / 108}};

// The mage's floating eye and hand
inline constexpr Picture kMageEye{"sprites/mage_eyes/mage_eye.svg", {130.0f / 108, 130.0f / 108}};
inline constexpr Picture kEyeBeam{"sprites/mage_eyes/eye_beam.svg", {1400.0f / 108, 60.0f / 108}};
inline constexpr Picture kMageHand{"sprites/final_battle/blue_hand.svg", {1.2f, 1.0f}};

// The griffin and its pieces
inline constexpr Picture kGriffin{"sprites/griffin/griffin.svg", {380.0f / 108, 320.0f / 108}};
inline constexpr Picture kGriffinCast{"sprites/griffin/griffin_cast.svg", {380.0f / 108, 320.0f / 108}};
inline constexpr Picture kGriffinLaser{"sprites/griffin/griffin_laser.svg", {1600.0f / 108, 80.0f / 108}};
inline constexpr Picture kTurretBall{"sprites/griffin/turret_ball.svg", {90.0f / 108, 90.0f / 108}};
inline constexpr Picture kTurretShot{"sprites/griffin/turret_shot.svg", {56.0f / 108, 28.0f / 108}};
inline constexpr Picture kSilenceField{"sprites/griffin/silence_field.svg", {432.0f / 108, 432.0f / 108}};

}  // namespace content::steampunk::art
