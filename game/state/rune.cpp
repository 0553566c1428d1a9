/*
 * Turns a rune's number into its name by indexing a table that must keep the enumeration's order,
 * so a new rune needs its entry here too.
 */
#include "game/state/rune.hpp"

#include <array>

namespace game {

std::string runeName(Rune rune) {
    static constexpr std::array<const char*, 11> names = {
        "Default",     "FloatRune", "FallRune",     "MagnetRune",      "ManaRune",           "SpellRune",
        "ShieldRune",  "GreedRune", "MerchandRune", "DestructionRune", "AlternateWorldsRune"};
    const int value = static_cast<int>(rune);
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : std::to_string(value);
}

}  // namespace game
