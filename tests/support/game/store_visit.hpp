#pragma once
// A player's shopping in the store between stages, through its buttons: the coin offer watched, then
// two hearts, ten mana or a power when the coins allow it. What the shop paid and took is checked
// against what it showed.

#include "support/game/game_world.hpp"

namespace testing_support {

struct StorePurchases {
    int hearts = 0;  // purchases of two hearts
    int lightMana = 0, darkMana = 0;
    int lightPowers = 0, darkPowers = 0;
    int powers() const { return lightPowers + darkPowers; }
    StorePurchases& operator+=(const StorePurchases& o);
};

enum class Purchase { Hearts, Mana, Power };
// What a sitting buys in each level's stores: hearts after its first stage, mana after its second, a
// power after its boss.
constexpr Purchase purchaseAfterStage(int stage) {
    return stage == 1 ? Purchase::Hearts : stage == 2 ? Purchase::Mana : Purchase::Power;
}

// Called with the store open on its stats page and nothing over it (the boss's reward collected). The
// mana goes to the world with less of it; the power is the dearest offer the coins pay for. Leaves the
// store on the page of what it bought, no detail open.
StorePurchases shopInTheStore(GameWorld& game, Purchase wanted);

}  // namespace testing_support
