#pragma once
// The crystal store of the main menu: five run items bought once and used up by a later run, five
// weapon families whose levels unlock their higher tiers for the store between stages, and the sliding
// pages between the main menu, this store, the rune forge and the skin page. The starting level purchase (LevelSelect)
// and the rune forge use its not-enough-crystals notice.
//
// A run item saves at once; a weapon level waits for the menu's next save (the timed reward saves
// every second), as the purchase of a whole level of a weapon is cheap to redo and costly to write
// twice in one tap.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/powers/upgrade_tiers.hpp"

#include <array>
#include <string>

namespace eng {
class Button;
class CanvasGroup;
class Text;
}  // namespace eng

namespace game {

class GameStats;

// The five weapon families as the menu numbers them (BuyPowerUpgrade, SelectPowerToUpgrade).
enum class UpgradeWeapon { CarrotMissle = 1, EarShield = 2, KickReflect = 3, RadishMissle = 4, MagicLaser = 5 };
inline constexpr int kUpgradeWeapons = 5;
inline constexpr int kMaxWeaponLevel = 4;
inline constexpr int kRunItems = 5;

// The crystals the next level of a weapon costs, by its level now (a weapon at the top keeps its last
// price); 0 for an id that is no weapon.
float weaponLevelPrice(int weaponId, int level);
// The weapon's level field in GameStats, or nullptr for an id that is no weapon.
int* weaponLevel(GameStats& stats, int weaponId);
// The English and Spanish names the upgrade details show.
const char* weaponName(int weaponId, int language);

class PowerMEnu : public eng::Component {
public:
    // Run item prices in crystals, by item: coin x2 ticket, portal boost, phoenix feather, extra hearts,
    // mana jar (ids 1 to 5).
    float CoinTicketCost = 0;
    float PortalBoostCost = 0;
    float FenixFeatherCost = 0;
    float ExtraHeartsCost = 0;
    float ManaJarCost = 0;
    eng::Ref<eng::Text> CoinTicket;
    eng::Ref<eng::Text> PortalBoost;
    eng::Ref<eng::Text> FenixFeather;
    eng::Ref<eng::Text> ExtraHearts;
    eng::Ref<eng::Text> ManaJar;
    eng::Ref<eng::Object> CoinTicketSoldOut;
    eng::Ref<eng::Object> PortalBoostSoldOut;
    eng::Ref<eng::Object> FenixFeatherSoldOut;
    eng::Ref<eng::Object> ExtraHeartsSoldOut;
    eng::Ref<eng::Object> ManaJarSoldOut;

    PowerTiers CarrotMissleTiers{};
    PowerTiers EarShieldTiers{};
    PowerTiers RadishMissleTiers{};
    PowerTiers KickReflectTiers{};
    PowerTiers MagicLaserTiers{};
    // Next-level prices, kept up to date every frame.
    float CarrotMissleCrystalCost = 0;
    float EarShieldCrystalCost = 0;
    float RadishtMissleCrystalCost = 0;
    float KickReflectCrystalCost = 0;
    float MagicLaserCrystalCost = 0;
    std::array<eng::Ref<eng::Object>, 4> CarrotMissleTierUI{};
    std::array<eng::Ref<eng::Object>, 4> EarShieldTierUI{};
    std::array<eng::Ref<eng::Object>, 4> RadishMissleTierUI{};
    std::array<eng::Ref<eng::Object>, 4> KickReflectTierUI{};
    std::array<eng::Ref<eng::Object>, 4> MagicLaserTierUI{};
    eng::Ref<eng::Text> CarrotMissleCostText;
    eng::Ref<eng::Text> EarShieldCostText;
    eng::Ref<eng::Text> RadishMissleCostText;
    eng::Ref<eng::Text> KickReflectCostText;
    eng::Ref<eng::Text> MagicLaserCostText;

    // The notice, with a CanvasGroup on it.
    eng::Ref<eng::Object> notEnoughCrystals;

    // The pages that slide, and the titles over the store and the rune forge.
    eng::Ref<eng::Object> BGSpriteGoup;
    eng::Ref<eng::Object> MainMenuHolder;
    eng::Ref<eng::Object> StoreHolder;
    eng::Ref<eng::Object> SkinMenuHolder;
    eng::Ref<eng::Object> seStoreTextHolder;
    eng::Ref<eng::Object> SeRunesTextHolder;
    eng::Ref<eng::Button> RuneStoreButton;
    bool isInRuneShop = false;
    float TransTime = 0.6f;

    // Where the pages rest, in canvas pixels.
    static constexpr float kPageWidth = 1920;
    static constexpr float kTitleShown = -88;
    static constexpr float kTitleHidden = 138;
    static constexpr float kNoticeFade = 0.5f;
    static constexpr float kNoticeHold = 1.0f;

    void onStart() override;
    void update() override;

    void PowerMenu();
    void PowerMenuBack();
    // The skin page, one page to the left of the menu; PowerMenuBack brings the menu back.
    void SkinMenu();
    void GoToRuneShop();
    // Run items 1 to 5.
    void BuyItem(float ItemID);
    // Weapons 1 to 5 (UpgradeWeapon).
    void BuyPowerUpgrade(int PowerStoreID);
    void NotEnoughCrystals();

    float itemPrice(int itemId) const;
    UpgradeTiers upgradeTiers() const;
    // The tier records of a weapon, or nullptr for an id that is no weapon.
    const PowerTiers* tiersOf(int weaponId) const;

private:
    eng::Sequence DeactivateRuneButton();
    void slide(const eng::Ref<eng::Object>& page, eng::Axis axis, float to);
    eng::Ref<eng::CanvasGroup> NoCrystalsCanvasG;
};

// Brings every saved weapon level into 0 to 4 (a save is outside input) and adds back the tiers they
// unlock; one log line when a level had to be brought back.
void restoreSavedTiers(GameStats& stats, const UpgradeTiers& tiers);

}  // namespace game
