#pragma once
// The power shop between stages: two light and two dark powers drawn from the unlocked ones, weighted by
// tier with the table of the level and stage, one more heart and ten points of either mana capacity, all
// paid with the run's coins. On an arrival that does not continue a saved run it applies the Greed
// rune's bonus and the Merchant rune's one half-price purchase.
//
// The detail panel of a power covers the offer grid and takes its touches: purchases attach to its Buy
// button, so while it shows no other offer can attach a second one.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/power.hpp"

#include <vector>

namespace eng {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
struct Template;
}  // namespace eng

namespace game {

class GameStats;

// The tier weights of one level's stage: entries 0 to 3 weigh tiers 1 to 4.
struct TablesPerLevel {
    int LevelIndicator = 1;
    int LevelCount = 1;
    std::vector<int> TableValues;
};

class Shop : public eng::Component {
public:
    static constexpr int kTiers = 4;
    static constexpr int kMaxHearts = 18;
    static constexpr int kHeartsPerPurchase = 2;
    static constexpr int kManaPerPurchase = 10;
    static constexpr float kMoneySpentCap = 2000;
    static constexpr float kDiscountedHeartSpentCap = 1000;
    static constexpr float kGreedFactor = 1.25f;

    float costPerHeart = 0;
    float lightManaCost = 0;
    float darkManaCost = 0;
    // Weights of the draw in progress; the authored contents serve until a level table matches.
    std::vector<int> table = std::vector<int>(kTiers, 0);
    std::vector<TablesPerLevel> TablesPerLevelList;
    // One offer: a button on its root; child 0 the frame (tinted by rarity), 2 the icon, 3 the price,
    // 4 the sold-out overlay (inactive as built).
    const eng::Template* ShopItemPrefab = nullptr;
    eng::Ref<eng::Object> shopcontainer;

    eng::Ref<eng::Object> Display;
    eng::Ref<eng::Image> PowerImage;
    eng::Ref<eng::Text> PowerName;
    eng::Ref<eng::Text> powerDescription;
    eng::Ref<eng::Text> PowerCost;
    eng::Ref<eng::Text> Manacost;
    eng::Ref<eng::Text> PowerDamage;
    eng::Ref<eng::Text> PowerTier;
    eng::Ref<eng::Image> PowerTierBG;
    eng::Ref<eng::Button> BuyButton;
    eng::Ref<eng::Button> BackButton;

    eng::Ref<eng::Text> CoinCounter;
    eng::Ref<eng::Text> heartCostText;
    eng::Ref<eng::Text> LightManaCostText;
    eng::Ref<eng::Text> DarkManaCostText;
    eng::Ref<eng::CanvasGroup> noCoinsPopUp;
    eng::Ref<eng::ParticleSystem> BuyLightManaEffect;
    eng::Ref<eng::ParticleSystem> BuyDarkManaEffect;
    eng::Ref<eng::Object> LightManaTear;
    eng::Ref<eng::Object> DarkManaTear;

    // Working state, readable for the store's other panels and for tests.
    float coins = 0;
    float heartCost = 0;
    int TotalWeight = 0;
    std::vector<const Power*> UnlockedTier1Spells, UnlockedTier2Spells, UnlockedTier3Spells, UnlockedTier4Spells;
    std::vector<const Power*> availableLightPowersTier1, availableLightPowersTier2, availableLightPowersTier3,
        availableLightPowersTier4;
    std::vector<const Power*> availableDarkPowersTier1, availableDarkPowersTier2, availableDarkPowersTier3,
        availableDarkPowersTier4;
    std::vector<eng::Ref<eng::Object>> PowersInStore;
    std::vector<const Power*> PowersInStorePower;

    void onCreate() override;
    void onStart() override;
    void update() override;

    void OnButtonClickHeart();
    void OnButtonLightMana();
    void OnButtonDarkMana();
    void Back();
    void OnButtonClickLight(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton);
    void OnButtonClickDark(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton);
    void OnLightButtonBuy(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton);
    void OnDarkButtonClicBuy(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton);

    void PopulateShop();
    void CalculateTables(int LevelIdicator, int levelcount, bool dark);
    static void CheckPowerAvailability(int BlockPowerID, std::vector<const Power*>& AvailablePowerList);
    void notEnoughCoins();

    // The price of a power now: half (rounded down) while the Merchant rune's discount stands.
    int powerPrice(const Power& power) const;

private:
    std::vector<const Power*>& unlockedTier(int tier);
    std::vector<const Power*>& offerList(int tier, bool dark);
    void drawOffer(bool dark);
    void addOffer(const Power& power, bool dark);
    void openDetails(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton, bool dark);
    void buyPower(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton, bool dark);
    void buyMana(float price, int GameStats::*capacity, eng::ParticleSystem* effect, eng::Object* tear);
    void refreshOfferPrices();
    void pulse(eng::Object& tear);
    // Takes off the Buy button what the offers attached, and only that: the button may have listeners of
    // its own (its click).
    void detachPurchases();

    std::vector<uint32_t> purchases_;
};

}  // namespace game
