#pragma once
// The runes; two can be equipped (GameStats::Rune1, Rune2). The number is the rune's id.

#include <string>

namespace game {

enum class Rune : int {
    Default = 0,
    FloatRune = 1,
    FallRune = 2,
    MagnetRune = 3,
    ManaRune = 4,
    SpellRune = 5,
    ShieldRune = 6,
    GreedRune = 7,
    MerchandRune = 8,
    DestructionRune = 9,
    AlternateWorldsRune = 10,
};

// "FloatRune" for 1; a number outside the enumeration prints as that number.
std::string runeName(Rune rune);

}  // namespace game
