#pragma once
// Sounds, pool tags, templates, animation parameters, events and log lines the clockwork creatures
// share with their clips and content.

#include <string_view>

namespace game::clockwork_names {

// Sounds
inline constexpr std::string_view kRabbitDeathSound = "BookDeSpawn";
inline constexpr std::string_view kBombExplodeSound = "ClockworkBombExplode";

// Pool tags
inline constexpr std::string_view kRabbitShotTag = "ClockworkRabitProyectiles";
inline constexpr std::string_view kBombTag = "ClockworkBombs";

// The heart a rabbit leaves, created from its template rather than taken from a pool
inline constexpr std::string_view kHeartHealPrefab = "prefabs/HeartHeal";

// Animation parameters and events
inline constexpr std::string_view kExplodeTrigger = "Explode!";
inline constexpr std::string_view kEnergyBallEvent = "EnergyBall";
inline constexpr std::string_view kOverEvent = "Over";
// The blast clip's own call for the explosion sound: a bomb shot down goes off as loudly as one whose
// fuse ran out.
inline constexpr std::string_view kBlastSoundEvent = "BlastSound";

// Children
inline constexpr std::string_view kMuzzleName = "ProyectileSpawner";

// Log lines
inline constexpr std::string_view kKickLog = "kick";
inline constexpr std::string_view kHitLog = "hit ";

}  // namespace game::clockwork_names
