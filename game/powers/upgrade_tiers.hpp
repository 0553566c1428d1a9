#pragma once
// Which tiers of the weapon families a menu upgrade level makes available. The carrot missile and ear
// shield families start with their first tier as a starting power, so their levels add tiers 2 to L;
// the other families add tiers 1 to L.

#include "game/core/power.hpp"

#include <array>
#include <vector>

namespace game {

class GameStats;

using PowerTiers = std::array<const Power*, 4>;  // the n-th tier carries the family's n-th id

struct UpgradeTiers {
    PowerTiers CarrotMissleTiers{};
    PowerTiers EarShieldTiers{};
    PowerTiers RadishMissleTiers{};
    PowerTiers KickReflectTiers{};
    PowerTiers MagicLaserTiers{};
};

// The tiers level L of a family adds, in tier order; levels outside 0 to 4 are cut back into it.
std::vector<const Power*> tiersUnlockedBy(int level, const PowerTiers& tiers, bool firstTierIsStartingPower);

// Appends every tier the saved levels unlock to UnlockedPowers, each only if it is not there yet.
void restoreUnlockedTiers(GameStats& stats, const UpgradeTiers& tiers);

}  // namespace game
