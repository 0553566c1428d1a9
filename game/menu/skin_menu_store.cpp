/*
 * Runs the skin page by reading GameStats and bringing the widgets into line with it. SelectSkin
 * records the choice in SelectedSkinID, and the confirm and buy methods act on that id. Previews,
 * crystal count and lock overlays are refreshed every frame, so changes to the stats appear
 * without any notification. The status texts and buttons, in contrast, change only on a selection
 * or a purchase.
 */
#include "game/menu/skin_menu_store.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/menu/power_menu.hpp"
#include "game/menu/skin_unlocks.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// One message in both languages, so that a text and its translation are picked together.
struct Words {
    const char* english;
    const char* spanish;
};

constexpr Words kUnlocked{"Unlocked", "Desbloqueado"};
constexpr Words kLocked{"Locked", "Bloqueado"};
constexpr Words kSelectPosition{"select skin position", "Seleccionar posición de skin"};
constexpr Words kBuyFor50{"buy skin for 50 Crystals", "Comprar skin por 50 Cristales"};

// What beats each boss skin's lock, by the level of its boss (1 to 6).
constexpr Words kDefeatBoss[] = {
    {"Defeat the Wyrm at the library to unlock", "Vence al Dragón en la librería para desbloquear"},
    {"Defeat the Mage Goblin at the Dungeon to unlock", "Vence al goblin mago en la mazmorra para desbloquar"},
    {"Defeat the Yeti at the Ice Room to unlock", "Vence al Yeti en el cuarto congelado para debloquear"},
    {"Defeat the Carnivorous Plant at the Jungle to unlock", "Vence a la planta carnivora en la jungla para desbloquear"},
    {"Defeat the Clockwork Griffin at the Portal Room to unlock", "Vence al grifo de relojería para desbloquar"},
    {"Defeat The Mage to unlock", "Vence al mago para desbloquar"},
};

void show(const eng::Ref<eng::Button>& button, bool on) {
    if (button) button->gameObject().setActive(on);
}

// The active check spares a repeated setActive, since this runs every frame for each unlocked
// skin.
void hide(const eng::Ref<eng::Object>& overlay) {
    if (overlay && overlay->activeSelf()) overlay->setActive(false);
}

}  // namespace

// The entry is set before refreshLocks(), so that the first pass already counts it.
void SkinMenuStore::onStart() {
    // Opening the page makes the skins that need no progress available.
    if (GameStats::stats) GameStats::stats->skinConditions[kAvailableSkinsEntry] = true;
    refreshPreviews();
    refreshLocks();
}

void SkinMenuStore::update() {
    refreshPreviews();
    refreshLocks();
}

void SkinMenuStore::refreshPreviews() {
    const GameStats* s = GameStats::stats.get();
    if (!s) return;
    // Each id goes through skins::wornSkin() and the result is the index, so that function must
    // return a value inside SkinIcons.
    auto icon = [this](int skin) -> const std::string& { return SkinIcons[static_cast<size_t>(skins::wornSkin(skin))]; };
    if (selectdisplayimage) selectdisplayimage->sprite = icon(SelectedSkinID);
    if (SkinTopPreview) SkinTopPreview->sprite = icon(s->topSkinID);
    if (SkinBotPreview) SkinBotPreview->sprite = icon(s->botSkinID);
    if (CrystalCounter) {
        // Rewritten only when it changes: the label is asked for every frame.
        std::string shown = numberText(s->crystals);
        if (CrystalCounter->text != shown) CrystalCounter->text = std::move(shown);
    }
}

void SkinMenuStore::refreshLocks() {
    const GameStats* s = GameStats::stats.get();
    if (!s) return;
    // Overlays are only ever hidden: nothing the player has unlocked locks again on this page.
    for (int skin = 1; skin < skins::kSkinCount; ++skin)
        if (skinUnlocked(*s, skin)) hide(LockedSkins[static_cast<size_t>(skin - 1)]);
    // Skin 1's tag goes with skin 2's lock, the other four with their own skins.
    if (skinUnlocked(*s, 2)) hide(prices[0]);
    // Starts at 1 because tag 0 was handled above. From there prices and kBoughtSkins share their
    // index, so their order must stay the same.
    for (size_t k = 1; k < kBoughtSkins.size(); ++k)
        if (skinUnlocked(*s, kBoughtSkins[k])) hide(prices[k]);
}

void SkinMenuStore::write(const eng::Ref<eng::Text>& label, const char* english, const char* spanish, int language) {
    if (!label) return;
    // Language 0 is English and 1 is Spanish; any other value leaves the label as it was.
    if (language == 0) label->text = english;
    else if (language == 1) label->text = spanish;
}

void SkinMenuStore::showUnlocked(bool unlocked) {
    show(buttonTop, unlocked);
    show(buttonBot, unlocked);
}

void SkinMenuStore::SelectSkin(int SkinID) {
    if (SkinID < 0 || SkinID >= skins::kSkinCount) {
        eng::log::warn("SkinMenuStore: no skin " + std::to_string(SkinID));
        return;
    }
    // Stored even for a locked skin, because BuySkin() needs to know which one is on offer. An id
    // out of range has returned already and leaves the earlier choice standing.
    SelectedSkinID = SkinID;
    const GameStats* s = GameStats::stats.get();
    if (!s) return;
    const int language = s->LanguageSelect;
    if (skinUnlocked(*s, SkinID)) {
        showUnlocked(true);
        write(unlockedText, kUnlocked.english, kUnlocked.spanish, language);
        write(UnlockDescription, kSelectPosition.english, kSelectPosition.spanish, language);
        show(buybutton, false);
        // Shows the new choice at once instead of on the next update.
        refreshPreviews();
        return;
    }
    showUnlocked(false);
    write(unlockedText, kLocked.english, kLocked.spanish, language);
    // A locked skin is either sold or won from a boss. A negative entry means it is not sold, so
    // the buy button stays hidden and the boss text is shown.
    if (boughtSkinEntry(SkinID) >= 0) {
        write(UnlockDescription, kBuyFor50.english, kBuyFor50.spanish, language);
        show(buybutton, true);
    } else {
        // Bosses count from 1 and the table from 0: boss 4 reads kDefeatBoss[3], the Carnivorous
        // Plant. bossOfSkin() must give 1 to 6 for every skin that gets here.
        const Words& w = kDefeatBoss[bossOfSkin(SkinID) - 1];
        write(UnlockDescription, w.english, w.spanish, language);
        show(buybutton, false);
    }
    refreshPreviews();
}

// Does not look at the lock itself: it relies on SelectSkin() hiding both confirm buttons for a
// locked skin. The preview follows on the next update.
void SkinMenuStore::confirmSkinTop() {
    if (GameStats::stats) GameStats::stats->topSkinID = SelectedSkinID;
}

void SkinMenuStore::confirmSkinBot() {
    if (GameStats::stats) GameStats::stats->botSkinID = SelectedSkinID;
}

void SkinMenuStore::BuySkin() {
    GameStats* s = GameStats::stats.get();
    const int entry = boughtSkinEntry(SelectedSkinID);
    // The selection may be a skin that is not sold, which has no entry to pay for.
    if (!s || entry < 0) return;
    // A second finger on the button must not pay for the same skin again.
    if (s->skinConditions[static_cast<size_t>(entry)]) return;
    // Exactly kSkinPrice is enough; with less, nothing changes.
    if (s->crystals < kSkinPrice) return;
    s->crystals -= kSkinPrice;
    s->skinConditions[static_cast<size_t>(entry)] = true;
    show(buybutton, false);
    showUnlocked(true);
    if (unlockedText) unlockedText->text = kUnlocked.english;
    if (UnlockDescription) UnlockDescription->text = kSelectPosition.english;
    // Saved after both the payment and the unlock, so the file gets the two together.
    s->SaveStats();
    // Takes the overlay and price tag away now that the condition is set.
    refreshLocks();
}

void SkinMenuStore::BackFromSkinMenu() {
    if (myPowerMenu) myPowerMenu->PowerMenuBack();
    else eng::log::warn("SkinMenuStore: no power menu to slide back with");
}

}  // namespace game
