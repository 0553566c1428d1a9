#pragma once
// Pool tags, tags, object names, sounds and log texts of the powers and the player's projectiles.

#include <string_view>

namespace game::power_names {

// Pool tags
inline constexpr std::string_view kCarrotMissleTag = "CarrotMissle";
inline constexpr std::string_view kRadishMissleTag = "RadishMissle";
inline constexpr std::string_view kKickReflectTag = "KickReflect";
inline constexpr std::string_view kCollisionParticlesTag = "CollisionParticles";
inline constexpr std::string_view kShadowTokenArrowTag = "ShadowTokenArrow";

// Object tags and names
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kCharacterProyectileTag = "character proyectile";
inline constexpr std::string_view kFinalBossTokenTag = "FinalBossToken";
inline constexpr std::string_view kKickName = "Kick";
inline constexpr std::string_view kBeamPassesTag = "EnemyProyectile";  // the tier-3 light beam draws through these
inline constexpr std::string_view kLightHoldPath = "UI/HUD/PowersHud/Power/Power Light";
inline constexpr std::string_view kDarkHoldPath = "UI/HUD/PowersHud/Power/Power Dark";

// Sounds
inline constexpr std::string_view kMissileSound = "MagicMissle";
inline constexpr std::string_view kDefenceSound = "MagicDefence";
inline constexpr std::string_view kRadishSound = "RadishMissle";

// Log texts
inline constexpr std::string_view kSpellError = "spell error";
inline constexpr std::string_view kShouldSpawnParticles = "should Spawn Particles";
inline constexpr std::string_view kNoObjectPooler = "no objectPooler";
inline constexpr std::string_view kHoldPowerLight = "using  hold power light";
inline constexpr std::string_view kHoldPowerDark = "using  hold power dark";

// The player's projectiles fly on their own layer: the invulnerability windows switch the character's
// layer off against enemies, and a missile must still hit them then.
inline constexpr int kCharacterProyectileLayer = 10;
// The beam's ray only sees the enemies' layer (9).
inline constexpr int kLaserLayerMask = 512;

}  // namespace game::power_names
