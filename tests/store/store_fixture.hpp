#pragma once
// The real store scene after a stage, over a save prepared by the test, with powers of the test's own
// (every one of them costs 75 coins unless a case says otherwise) and the controls a finger would use.

#include "flow/scene_chain_fixture.hpp"
#include "game/core/power.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace game {
class Shop;
}

namespace storetest {

// Three powers of each tier, ids 1xx (tier 1) to 4xx (tier 4).
struct TestPowers {
    std::array<std::array<game::Power, 3>, 4> byTier;
    TestPowers();
    const game::Power& at(int tier, int n) const { return byTier[tier - 1][n]; }
};
const TestPowers& testPowers();

class StoreFixture : public flowtest::SceneChainFixture {
public:
    // A run after stage `stage` of `level`, 500 coins, 8 hearts, all the test's powers unlocked, the
    // first tier-1 power carried on both sides.
    static void afterStage(game::GameStats& s, int level, int stage);

    game::GameStats& openStore(const std::function<void(game::GameStats&)>& run);
    game::Shop& shop();

    // The power shop's tab, shown once its slide is over.
    void showPowers();
    // The offer ("Light Offer 1" ...) and whether the shop made it.
    eng::Object* offer(std::string_view name);
    void openOffer(std::string_view name);
    void buy();
    std::string text(std::string_view path);
    // Presses and lifts a finger at the middle of a control, through the UI's own hit test.
    void touch(std::string_view path);
};

inline constexpr const char* kHeartButton = "UI/Store/Pages/Upgrades/Health/Plus Health";
inline constexpr const char* kHeartPrice = "UI/Store/Pages/Upgrades/Health/Heart Price/Amount";
inline constexpr const char* kLightMana = "UI/Store/Pages/Upgrades/Mana/Light/Plus Mana";
inline constexpr const char* kDisplay = "UI/Store/Pages/Powers/Display";
inline constexpr const char* kBossReward = "UI/Boss Reward";

}  // namespace storetest
