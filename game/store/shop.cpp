/*
 * Runs the store: it draws weighted random powers for the light and dark sides, and sells them
 * along with hearts and mana. Start sorts the unlocked powers into tiers, copies them into offer
 * lists for each side and draws from those. Tapping an offer opens its details and ties the buy
 * button to it; buying or going back unties it. All purchases work on the global GameStats, whose
 * MerchantRune flag halves the price of one purchase and is then cleared, so prices are worked out
 * again each frame.
 */
#include "game/store/shop.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/core/show.hpp"
#include "game/flow/game_manager.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace game {

namespace {

// Children of an offer object, by index.
constexpr size_t kFrameChild = 0;
constexpr size_t kIconChild = 2;
constexpr size_t kPriceChild = 3;
constexpr size_t kSoldOutChild = 4;

constexpr float kNoticeFade = 0.5f;
constexpr float kNoticeHold = 1.0f;
constexpr float kTearPulse = 0.5f;
constexpr float kTearScale = 1.5f;

bool hasRune(const GameStats& stats, Rune rune) { return stats.Rune1 == rune || stats.Rune2 == rune; }

// Gives null both when the offer has no child at that index and when the child lacks the
// component, so callers test just once.
template <class T>
T* childComponent(eng::Object& offer, size_t index) {
    eng::Object* child = offer.child(index);
    return child ? child->get<T>() : nullptr;
}

// The cap is tested before the price is added, so the purchase that reaches it still counts in
// full and the total can end above the cap.
void growMoneySpent(GameStats& stats, float price, float cap) {
    if (stats.MoneySpent < cap) stats.MoneySpent += price;
}

}  // namespace

void Shop::onCreate() {
    world().clock().timeScale = 1;
    // A stage that ended while the pause menu stood would bring its pause along: the next level's
    // GameManager would hold game time at 0 from its first frame.
    GameManager::GameIsPaused = false;
}

void Shop::onStart() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) {
        eng::log::error("Shop: no GameStats, the store offers nothing");
        return;
    }
    // These rune effects belong to entering the store anew. A store resumed from a saved level
    // skips them, since the save made below already holds their result; otherwise each reload
    // would multiply the coins again.
    if (!stats->LoadingSavedLevel) {
        // Rounded down so that the coin total stays a whole number.
        if (hasRune(*stats, Rune::GreedRune)) stats->coins = std::floor(stats->coins * kGreedFactor);
        if (hasRune(*stats, Rune::MerchandRune)) stats->MerchantRune = true;
    }
    coins = stats->coins;

    for (const Power* power : stats->UnlockedPowers) {
        // The range test matters because unlockedTier sends any number it does not know to the
        // tier 4 list.
        if (power && power->Rarity >= 1 && power->Rarity <= kTiers) unlockedTier(power->Rarity).push_back(power);
    }
    // An empty slot gives -1, meant to match no power, so nothing is taken out for it.
    const int equippedLight = stats->powerLight ? stats->powerLight->id : -1;
    const int equippedDark = stats->powerDark ? stats->powerDark->id : -1;
    for (int tier = 1; tier <= kTiers; ++tier) {
        // Each side gets its own copy, so drawing a power for one side removes it neither from the
        // other side nor from the unlocked list. The equipped power is taken out only on the side
        // where it is equipped.
        offerList(tier, true) = unlockedTier(tier);
        CheckPowerAvailability(equippedDark, offerList(tier, true));
        offerList(tier, false) = unlockedTier(tier);
        CheckPowerAvailability(equippedLight, offerList(tier, false));
    }

    setText(CoinCounter, numberText(stats->coins));
    stats->SaveStats();
    PopulateShop();
    // New offers carry the full cost on their labels; this puts the halved price there when the
    // merchant discount is active.
    refreshOfferPrices();
    // Cleared last, because the rune step above depends on it; the next store visit then counts as
    // a new one.
    stats->LoadingSavedLevel = false;
}

void Shop::update() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    coins = stats->coins;
    setText(CoinCounter, numberText(stats->coins));
    // The price climbs with the hearts owned: at 3 hearts it is costPerHeart, at 4 twice that.
    heartCost = costPerHeart * static_cast<float>(stats->numOfHearts - 2);
    if (stats->MerchantRune) {
        setText(LightManaCostText, numberText(lightManaCost * 0.5f));
        setText(DarkManaCostText, numberText(darkManaCost * 0.5f));
        setText(heartCostText, numberText(std::floor(heartCost * 0.5f)));
    } else {
        setText(LightManaCostText, numberText(lightManaCost));
        setText(DarkManaCostText, numberText(darkManaCost));
        setText(heartCostText, numberText(heartCost));
    }
    // Comes after the price was written, so that at the maximum the dashes replace it.
    if (stats->numOfHearts == kMaxHearts) setText(heartCostText, "---");
    refreshOfferPrices();
}

int Shop::powerPrice(const Power& power) const {
    const GameStats* stats = GameStats::stats.get();
    // Integer division rounds an odd cost down, so 75 becomes 37. Labels and purchases both use
    // this, so an offer costs what its label shows.
    return stats && stats->MerchantRune ? power.Cost / 2 : power.Cost;
}

void Shop::refreshOfferPrices() {
    // The two lists run in parallel, with entry i of each describing the same offer; the shorter
    // length bounds the walk.
    const size_t n = std::min(PowersInStore.size(), PowersInStorePower.size());
    for (size_t i = 0; i < n; ++i) {
        eng::Object* offer = PowersInStore[i].get();
        if (!offer || !PowersInStorePower[i]) continue;
        if (auto* price = childComponent<eng::Text>(*offer, kPriceChild)) {
            const int shown = powerPrice(*PowersInStorePower[i]);
            // Written only on a change: the label would otherwise be rebuilt every frame.
            std::string text = std::to_string(shown);
            if (price->text != text) price->text = std::move(text);
        }
    }
}

std::vector<const Power*>& Shop::unlockedTier(int tier) {
    // Tier 4 is the default case, so callers must pass a number from 1 to kTiers.
    switch (tier) {
        case 1: return UnlockedTier1Spells;
        case 2: return UnlockedTier2Spells;
        case 3: return UnlockedTier3Spells;
        default: return UnlockedTier4Spells;
    }
}

std::vector<const Power*>& Shop::offerList(int tier, bool dark) {
    switch (tier) {
        case 1: return dark ? availableDarkPowersTier1 : availableLightPowersTier1;
        case 2: return dark ? availableDarkPowersTier2 : availableLightPowersTier2;
        case 3: return dark ? availableDarkPowersTier3 : availableLightPowersTier3;
        default: return dark ? availableDarkPowersTier4 : availableLightPowersTier4;
    }
}

// Compares ids rather than pointers, so every entry with that id goes.
void Shop::CheckPowerAvailability(int BlockPowerID, std::vector<const Power*>& AvailablePowerList) {
    std::erase_if(AvailablePowerList, [BlockPowerID](const Power* p) { return p && p->id == BlockPowerID; });
}

// Fills table with one weight per tier for the given stage and side, where index k stands for tier
// k + 1. The table outlives the call, which is what lets a stage without an entry fall back on
// earlier weights. If several entries match the stage, the last one wins.
void Shop::CalculateTables(int LevelIdicator, int levelcount, bool dark) {
    if (table.size() < static_cast<size_t>(kTiers)) table.resize(kTiers, 0);
    bool matched = false;
    for (const TablesPerLevel& entry : TablesPerLevelList) {
        if (entry.LevelIndicator != LevelIdicator || entry.LevelCount != levelcount) continue;
        matched = true;
        for (int k = 0; k < kTiers; ++k) {
            const int weight = k < static_cast<int>(entry.TableValues.size()) ? entry.TableValues[k] : 0;
            // An empty tier weighs nothing, so the roll cannot land on a tier without powers.
            // Values missing from a short entry count as 0 too.
            table[k] = offerList(k + 1, dark).empty() ? 0 : weight;
        }
    }
    if (matched) return;
    // No table for this stage (the first store of a bought starting level has none of its own): the
    // previous weights serve, but a tier with nothing left to offer still weighs nothing.
    for (int k = 0; k < kTiers; ++k) {
        if (offerList(k + 1, dark).empty()) table[k] = 0;
    }
}

void Shop::PopulateShop() {
    // Two offers for each side. A drawn power leaves its side's list, so the second draw cannot
    // repeat the first; a side that has run out simply gets fewer offers.
    drawOffer(false);
    drawOffer(false);
    drawOffer(true);
    drawOffer(true);
}

// Picks a tier by weight, then a power evenly within it. With weights 50, 30, 0 and 20 the total
// is 100; a roll of 85 drops to 35, then 5, passes the empty third tier and falls below 20, giving
// tier 4. The weights are worked out anew for each draw, because the previous one may have emptied
// a tier.
void Shop::drawOffer(bool dark) {
    const GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    TotalWeight = 0;
    CalculateTables(stats->LevelIndicator, stats->LevelCount, dark);
    // Negative weights count as 0 here and again in the loop below; both must agree, or the roll
    // could run past the last tier.
    for (int weight : table) TotalWeight += std::max(weight, 0);
    eng::log::info(std::string(dark ? "Dark wight: " : "Light wight: ") + std::to_string(TotalWeight));
    if (TotalWeight <= 0) return;

    int roll = world().random().range(0, TotalWeight - 1);
    int tier = 0;
    for (size_t k = 0; k < table.size(); ++k) {
        const int weight = std::max(table[k], 0);
        if (roll < weight) {
            tier = static_cast<int>(k) + 1;
            break;
        }
        roll -= weight;
    }
    if (tier < 1 || tier > kTiers) {
        eng::log::error("Power loot table  Error");
        return;
    }
    std::vector<const Power*>& list = offerList(tier, dark);
    if (list.empty()) return;  // weight 0 by construction; kept for an authored negative entry
    const Power* power = list[static_cast<size_t>(world().random().range(0, static_cast<int>(list.size()) - 1))];
    addOffer(*power, dark);
    // Must follow the draw, and takes the power out of this side only, so it can still turn up on
    // the other.
    CheckPowerAvailability(power->id, list);
    eng::log::info("awarded tier " + std::to_string(tier));
}

// Builds one offer object from the template, fills in its icon, price and frame, and wires its
// button to the details panel. The click keeps a plain pointer to the power, so the power must
// outlive the offer.
void Shop::addOffer(const Power& power, bool dark) {
    if (!ShopItemPrefab) {
        eng::log::warn("Shop: no offer template; " + power.name + " is not shown");
        return;
    }
    eng::Object& offer = world().instantiateLocal(*ShopItemPrefab, shopcontainer.get());
    // Named by side and order, so the grid can seat it and a script can tap it.
    const auto sameSide = std::count_if(PowersInStore.begin(), PowersInStore.end(), [dark](const eng::Ref<eng::Object>& o) {
        return o && o->name.starts_with(dark ? "Dark" : "Light");
    });
    offer.name = std::string(dark ? "Dark Offer " : "Light Offer ") + std::to_string(sameSide + 1);
    // Both lists grow together, which keeps their indexes matched for refreshOfferPrices.
    PowersInStore.emplace_back(&offer);
    PowersInStorePower.push_back(&power);
    if (auto* icon = childComponent<eng::Image>(offer, kIconChild)) icon->sprite = powerIconPath(dark ? power.iconDark : power.iconLight);
    if (auto* price = childComponent<eng::Text>(offer, kPriceChild)) price->text = std::to_string(power.Cost);
    if (auto* frame = childComponent<eng::Image>(offer, kFrameChild)) frame->color = power.rarityColor;
    eng::Object* soldOut = offer.child(kSoldOutChild);
    auto* button = offer.get<eng::Button>();
    if (!button) return;
    // The click happens later, so it holds references and asks them for the objects at that moment
    // instead of keeping raw pointers.
    eng::Ref<eng::Object> soldOutRef(soldOut);
    eng::Ref<eng::Button> buttonRef(button);
    const Power* chosen = &power;
    button->onClick.addListener([this, chosen, soldOutRef, buttonRef, dark] {
        if (dark)
            OnButtonClickDark(chosen, soldOutRef.get(), buttonRef.get());
        else
            OnButtonClickLight(chosen, soldOutRef.get(), buttonRef.get());
    });
}

void Shop::OnButtonClickLight(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton) {
    openDetails(power, SoldOut, powerbutton, false);
}

void Shop::OnButtonClickDark(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton) {
    openDetails(power, SoldOut, powerbutton, true);
}

// Shows the chosen power and makes the shared buy button purchase it. The listener's id goes into
// purchases_, so that detachPurchases can remove it after a purchase or on Back.
void Shop::openDetails(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton, bool dark) {
    if (!power) return;
    if (eng::Button* buy = BuyButton.get()) {
        eng::Ref<eng::Object> soldOutRef(SoldOut);
        eng::Ref<eng::Button> buttonRef(powerbutton);
        purchases_.push_back(buy->onClick.addListener([this, power, soldOutRef, buttonRef, dark] {
            if (dark)
                OnDarkButtonClicBuy(power, soldOutRef.get(), buttonRef.get());
            else
                OnLightButtonBuy(power, soldOutRef.get(), buttonRef.get());
        }));
    }
    if (Display) Display->setActive(true);
    if (PowerImage) PowerImage->sprite = powerIconPath(dark ? power->iconDark : power->iconLight);
    const int language = GameStats::stats ? GameStats::stats->LanguageSelect : kEnglish;
    if (language == kEnglish) {
        setText(PowerName, power->name);
        setText(powerDescription, power->description);
    } else if (language == kSpanish) {
        setText(PowerName, power->Español_Name);
        setText(powerDescription, power->Español_Description);
    }
    setText(PowerCost, std::to_string(power->Cost));
    setText(Manacost, numberText(power->mana));
    setText(PowerDamage, numberText(power->Damage));
    setText(PowerTier, std::to_string(power->Rarity));
    if (PowerTierBG) PowerTierBG->color = power->rarityColor;
}

void Shop::OnLightButtonBuy(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton) {
    buyPower(power, SoldOut, powerbutton, false);
}

void Shop::OnDarkButtonClicBuy(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton) {
    buyPower(power, SoldOut, powerbutton, true);
}

// Equips the power at once in the slot for its side, replacing the one there, and then charges for
// it. Too few coins end the call before anything changes.
void Shop::buyPower(const Power* power, eng::Object* SoldOut, eng::Button* powerbutton, bool dark) {
    GameStats* stats = GameStats::stats.get();
    if (!stats || !power) return;
    const bool discounted = stats->MerchantRune;
    // Read before MerchantRune is cleared below, since powerPrice depends on that flag.
    const int price = powerPrice(*power);
    if (stats->coins < static_cast<float>(price)) {
        notEnoughCoins();
        return;
    }
    if (dark) {
        stats->powerDark = power;
        stats->savedDarkPowerID = power->id;
    } else {
        stats->powerLight = power;
        stats->savedLightPowerID = power->id;
    }
    if (discounted) stats->MerchantRune = false;
    stats->coins -= static_cast<float>(price);
    growMoneySpent(*stats, static_cast<float>(price), kMoneySpentCap);
    coins = stats->coins;

    if (SoldOut) SoldOut->setActive(true);
    // Greys out this offer's own button, so a sold offer cannot be opened again.
    if (powerbutton) powerbutton->interactable = false;
    detachPurchases();
    if (Display) Display->setActive(false);
    // Saved when the store is left, with everything else bought here.
}

void Shop::detachPurchases() {
    if (eng::Button* buy = BuyButton.get()) {
        for (eng::ListenerId id : purchases_) buy->onClick.removeListener(id);
    }
    // Emptied even when the buy button is gone, so no old ids are left behind.
    purchases_.clear();
}

void Shop::Back() {
    detachPurchases();
    if (Display) Display->setActive(false);
}

void Shop::OnButtonClickHeart() {
    GameStats* stats = GameStats::stats.get();
    if (!stats || stats->numOfHearts >= kMaxHearts) return;
    // Worked out here again, so the charge follows the present heart count and not the value from
    // the last update.
    heartCost = costPerHeart * static_cast<float>(stats->numOfHearts - 2);
    const bool discounted = stats->MerchantRune;
    const float price = discounted ? heartCost * 0.5f : heartCost;
    if (stats->coins < price) {
        notEnoughCoins();
        return;
    }
    stats->numOfHearts += kHeartsPerPurchase;
    stats->coins -= price;
    if (discounted) stats->MerchantRune = false;
    // Current hearts are set to the new maximum before the save, so the purchase also refills
    // them.
    stats->SaveCurrentHearts = stats->numOfHearts;
    stats->SaveStats();
    growMoneySpent(*stats, price, discounted ? kDiscountedHeartSpentCap : kMoneySpentCap);
    coins = stats->coins;
}

void Shop::OnButtonLightMana() {
    // Halves only the price; buyMana clears the discount once the purchase goes through, so a
    // refused one keeps it.
    const bool discounted = GameStats::stats && GameStats::stats->MerchantRune;
    buyMana(discounted ? lightManaCost * 0.5f : lightManaCost, &GameStats::totalLightMana, BuyLightManaEffect.get(),
            LightManaTear.get());
}

void Shop::OnButtonDarkMana() {
    const bool discounted = GameStats::stats && GameStats::stats->MerchantRune;
    buyMana(discounted ? darkManaCost * 0.5f : darkManaCost, &GameStats::totalDarkMana, BuyDarkManaEffect.get(),
            DarkManaTear.get());
}

// The member pointer selects which mana total grows, so both colours share one purchase path. The
// price arrives already discounted.
void Shop::buyMana(float price, int GameStats::*capacity, eng::ParticleSystem* effect, eng::Object* tear) {
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    if (stats->coins < price) {
        notEnoughCoins();
        return;
    }
    stats->*capacity += kManaPerPurchase;
    stats->coins -= price;
    if (stats->MerchantRune) {
        // The effect plays only for a purchase that uses up the discount.
        if (effect) effect->play();
        stats->MerchantRune = false;
    }
    growMoneySpent(*stats, price, kMoneySpentCap);
    coins = stats->coins;
    if (tear) pulse(*tear);
}

void Shop::pulse(eng::Object& tear) {
    // Stops a pulse still running from an earlier tap, which would otherwise fight with the new
    // one over the scale.
    eng::tween::kill(tear);
    eng::tween::scaleLocal(tear, {kTearScale, kTearScale, 0}, kTearPulse).ease(eng::Ease::OutExpo);
    // Waits for the growth to end: the tear swells for 0.5 seconds and shrinks back over the next
    // 0.5.
    eng::tween::scaleLocal(tear, {1, 1, 0}, kTearPulse).delay(kTearPulse).ease(eng::Ease::OutExpo);
}

void Shop::notEnoughCoins() {
    eng::CanvasGroup* notice = noCoinsPopUp.get();
    if (!notice) return;
    // A repeated refusal starts the notice afresh, without the earlier fade-out hiding it too
    // soon.
    eng::tween::kill(*notice);
    eng::tween::value(*notice, &notice->alpha, 1, kNoticeFade);
    // The delay counts from the same start as the fade-in, so the notice is full at 0.5 seconds,
    // begins to fade at 1.0 and is gone at 1.5.
    eng::tween::value(*notice, &notice->alpha, 0, kNoticeFade).delay(kNoticeHold);
}

}  // namespace game
