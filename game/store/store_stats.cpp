/*
 * Mirrors GameStats on the stats tab by polling: each frame the mana numbers, hearts, power
 * pictures and rarity colours are copied out of it, and nothing is written back. Both power
 * buttons lead to one shared routine that fills the detail panel from the power in the matching
 * slot. Without a GameStats nothing is refreshed or shown.
 */
#include "game/store/store_stats.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/core/show.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// The picture of a power button: the button's own image.
eng::Image* buttonImage(const eng::Ref<eng::Button>& button) {
    // Null both for an unset button and for one without an image, so the callers test a single
    // pointer.
    return button ? button->gameObject().get<eng::Image>() : nullptr;
}

}  // namespace

void StoreStats::onStart() {
    if (const GameStats* stats = GameStats::stats.get()) Health = NumOfHearts = stats->numOfHearts;
    if (LightManaPower) lightButton_ = LightManaPower->get<eng::Button>();
    if (DarkManaPower) darkButton_ = DarkManaPower->get<eng::Button>();
}

void StoreStats::update() {
    const GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    setText(lightManaNumber, std::to_string(stats->totalLightMana));
    setText(DarkManaNumber, std::to_string(stats->totalDarkMana));
    Health = NumOfHearts = stats->numOfHearts;
    // With numOfHearts at 3, entries 0 to 2 are active and full and the rest inactive; Health and
    // NumOfHearts are set together above, so a visible heart is never an empty one.
    for (size_t i = 0; i < hearts.size(); ++i) {
        eng::Object* heart = hearts[i].get();
        if (!heart) continue;
        const int index = static_cast<int>(i);
        if (auto* animator = heart->get<eng::Animator>()) animator->setBool("Full", index < Health);
        // setActive is called only when the state differs, so an unchanged heart costs no call.
        if (heart->activeSelf() != (index < NumOfHearts)) heart->setActive(index < NumOfHearts);
    }
    // The pictures change only with a purchase: their paths are built then, not every frame.
    if (const Power* dark = stats->powerDark; dark && dark != shownDark_) {
        // shownDark_ starts null, so the first frame with a dark power sets its picture; later
        // frames only compare the pointer.
        if (eng::Image* image = buttonImage(darkButton_)) image->sprite = powerIconPath(dark->iconDark);
        shownDark_ = dark;
    }
    if (const Power* light = stats->powerLight; light && light != shownLight_) {
        if (eng::Image* image = buttonImage(lightButton_)) image->sprite = powerIconPath(light->iconLight);
        shownLight_ = light;
    }
    if (stats->powerDark && DarkPowerRarity) DarkPowerRarity->color = stats->powerDark->rarityColor;
    if (stats->powerLight && LightPowerRarity) LightPowerRarity->color = stats->powerLight->rarityColor;
}

void StoreStats::LightPowerButton() {
    if (const GameStats* stats = GameStats::stats.get()) showDetails(stats->powerLight, false);
}

void StoreStats::DarkPowerButton() {
    if (const GameStats* stats = GameStats::stats.get()) showDetails(stats->powerDark, true);
}

// Both callers have checked GameStats, so the language is read from it without another test; an
// empty power slot ends here with the panel unchanged.
void StoreStats::showDetails(const Power* power, bool dark) {
    if (!power) return;
    if (PowerImage) PowerImage->sprite = powerIconPath(dark ? power->iconDark : power->iconLight);
    setText(Manacost, numberText(power->mana));
    setText(PowerDamage, numberText(power->Damage));
    const int language = GameStats::stats->LanguageSelect;
    if (language == kEnglish || language == kSpanish) {
        setText(PowerName, language == kEnglish ? power->name : power->Español_Name);
        setText(powerDescription, language == kEnglish ? power->description : power->Español_Description);
        setText(RarityLevel, std::to_string(power->Rarity));
    }
    if (RarityColor) RarityColor->color = power->rarityColor;
}

}  // namespace game
