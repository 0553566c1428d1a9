#pragma once
// A power's id says what it does: its family in the tens, its tier (1 to 4) in the units. The saved
// runs, the store and the casts all go by these numbers.

namespace game::power_ids {

struct Family {
    int first;  // tier 1
    int last;   // tier 4
    constexpr bool holds(int id) const { return id >= first && id <= last; }
    constexpr int tier(int id) const { return id - first + 1; }
    constexpr int idOfTier(int tier) const { return first + tier - 1; }
};

inline constexpr int kTiers = 4;
inline constexpr Family kCarrot{1, 4};
inline constexpr Family kEarShield{11, 14};
inline constexpr Family kRadish{21, 24};
inline constexpr Family kKick{31, 34};
inline constexpr Family kLaser{51, 54};
// A power that does nothing at all.
inline constexpr int kEmptySpell = 41;

// The families the store sells in tiers, in its order.
inline constexpr Family kTieredFamilies[] = {kCarrot, kEarShield, kRadish, kKick, kLaser};

// Ids up to here cast on a tap; the laser family casts while held.
inline constexpr int kLastTapId = 50;
inline constexpr bool isTap(int id) { return id >= 1 && id <= kLastTapId; }
inline constexpr bool isHold(int id) { return kLaser.holds(id); }

// The top tier of a weapon family (the shield's too; the laser's too).
inline constexpr bool isTopTier(int id) {
    for (const Family& f : kTieredFamilies)
        if (id == f.last) return true;
    return false;
}

}  // namespace game::power_ids
