#pragma once
// The mage goblin's animation parameters, events, pool tags and log text.

#include <string_view>

namespace game::mage_goblin_names {

inline constexpr std::string_view kAttackTrigger = "Attack";
inline constexpr std::string_view kInvokeTrigger = "Invoke";
inline constexpr std::string_view kAttackEvent = "Attack";

inline constexpr std::string_view kFireballTag = "GoblinFireBall";
inline constexpr std::string_view kTrollGoblinTag = "TrollGoblin";

inline constexpr std::string_view kNoTrollPooledLog = "troll Goblin IPooledObject not found";

}  // namespace game::mage_goblin_names
