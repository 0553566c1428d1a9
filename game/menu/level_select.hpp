#pragma once
// The starting level purchase: a new run may begin at a later level the player has reached, in the
// store before it, with coins to spend there. The crystals paid come back when the choice is changed
// (after a confirmation), and the new choice is then paid for as a fresh purchase.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <array>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class PowerMEnu;

inline constexpr int kStartLevels = 5;

struct StartLevelOffer {
    int reachedAbove;  // selectable when LevelReached is above this
    int crystals;      // price
    int coins;         // given for the run
};
// By level id - 1: the Library, the Dungeon, the Frozen Room, the Jungle, the Portal Room.
const StartLevelOffer& startLevelOffer(int levelID);

class LevelSelect : public eng::Component {
public:
    eng::Ref<eng::Object> LibraryLock;
    eng::Ref<eng::Object> DungeonLock;
    eng::Ref<eng::Object> FrozenRoomLock;
    eng::Ref<eng::Object> JungleLock;
    eng::Ref<eng::Object> PortalRoomLock;
    eng::Ref<eng::Button> LibraryButton;
    eng::Ref<eng::Button> DungeonButton;
    eng::Ref<eng::Button> FrozenRoomButton;
    eng::Ref<eng::Button> JungleButton;
    eng::Ref<eng::Button> PortalRoomButton;
    std::array<eng::Ref<eng::Object>, kStartLevels> activatedLevels{};   // the chosen level's marker
    std::array<eng::Ref<eng::Object>, kStartLevels - 1> LevelSelectPrices{};  // levels 2 to 5
    std::array<eng::Ref<eng::Object>, kStartLevels - 1> LevelInfoPopUps{};    // levels 2 to 5
    eng::Ref<eng::Object> RewriteLevelObject;  // "are you sure?" before a bought level is replaced
    eng::Ref<eng::Text> RefundCrystals;
    int RewriteLevelID = 0;
    int CrystalsSpent = 0;
    int CoinsGiven = 0;
    eng::Ref<PowerMEnu> powerMenu;  // the same object's; found at the start when left empty

    void onStart() override;
    void update() override;

    void BuyLevel(int levelID);
    void ShowLevelInfo(int LevelID);
    // The confirmation's buy button: refunds the level bought before and buys the one asked for.
    void rewriteLevelFunction();

private:
    void showOnlyMarker(int levelID);
    void refreshPrices();
};

}  // namespace game
