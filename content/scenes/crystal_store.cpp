/*
 * Builds the crystal store, one page width beside the main menu, with three rows of five cards:
 * run items, weapons and starting levels. A click on an item or weapon card gives its number to a
 * details component and then shows that component's window; level cards go to LevelSelect. Buying
 * is left to those classes and PowerMEnu, so the code here makes objects, stores references to
 * them in the managers' fields and connects the clicks. PowerMEnu must have its tiers before the
 * weapon cards are built, and the details windows must exist before the cards that open them.
 */
#include "content/scenes/crystal_store.hpp"

#include "content/powers/upgrade_tier_records.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "content/scenes/rune_forge.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/level_select.hpp"
#include "game/menu/power_menu.hpp"
#include "game/menu/power_menu_description.hpp"
#include "game/menu/power_up_info_display.hpp"
#include "game/state/game_stats.hpp"

#include <array>
#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;
using Audio = eng::Ref<game::AudioManager>;

namespace {

// A run item is worth about one good run's crystals; the feather, which saves a run, the most.
constexpr float kCoinTicketCost = 30;
// Measured against the timed reward of 30 crystals, one reward pays for a coin ticket or a portal
// boost, and two pay for the feather.
constexpr float kPortalBoostCost = 25;
constexpr float kFenixFeatherCost = 60;
constexpr float kExtraHeartsCost = 40;
constexpr float kManaJarCost = 35;
// Long enough to see the pages travel, short enough never to wait for them.
constexpr float kTransTime = 0.6f;

constexpr float kColumn = 360;  // between the five cards of a row
// With 360 between card centres this leaves a gap of 30 between neighbours.
constexpr float kCardWidth = 330;

// Centres the row on its middle card: the indices 0 to 4 give -720, -360, 0, 360 and 720. Another
// number of cards would need another middle than 2.
float columnX(int i) { return (static_cast<float>(i) - 2) * kColumn; }

// Picture i belongs to the run item with the number i + 1. The order has to match the name, price
// and badge tables in buildRunItems, and the details window takes its pictures from here too.
const std::array<const char*, game::kRunItems> kItemPictures = {
    "sprites/hud/item_coin_ticket.svg", "sprites/hud/item_portal_boost.svg", "sprites/hud/item_phoenix_feather.svg",
    "sprites/menu/powerup_extra_hearts.svg", "sprites/menu/powerup_mana_jar.svg"};

// Indexed by level minus one, for the cards as well as for the offer windows.
const std::array<const char*, game::kStartLevels> kLevelPictures = {
    "sprites/menu/level_library.svg", "sprites/menu/level_dungeon.svg", "sprites/menu/level_frozen_room.svg",
    "sprites/menu/level_jungle.svg", "sprites/menu/level_portal_room.svg"};

// The text stays empty here; the caller hands the label to the language manager.
eng::Text& sectionTitle(eng::Object& parent, const std::string& name, float y) {
    eng::Text& t = ui::makeLabel(parent, name, "", Place::top({0, y}, {900, 52}), 40);
    t.bold = true;
    t.color = kGold;
    return t;
}

// Run items: picture, name, price; the owned badge covers the price once bought.
void buildRunItems(eng::Object& store, game::PowerMEnu& menu, game::PowerUpInfoDisplay& details,
                   game::LanguageManager& language, Audio audio) {
    eng::Object& row = ui::makeGroup(store, "Power Ups").gameObject();
    language.PowerUpsTitle = &sectionTitle(row, "Title", -194);
    // These three tables hold the addresses of fields in the managers, so the loop can fill
    // differently named fields by index. Their length comes from their entries and not from
    // kRunItems: raising that number without adding entries would read past their ends.
    eng::Ref<eng::Text>* names[] = {&language.CoinX2text, &language.PoertalBoostText, &language.FenixFeatherText,
                                    &language.ExtraHeartsText, &language.ManaJarText};
    eng::Ref<eng::Text>* prices[] = {&menu.CoinTicket, &menu.PortalBoost, &menu.FenixFeather, &menu.ExtraHearts, &menu.ManaJar};
    eng::Ref<eng::Object>* soldOut[] = {&menu.CoinTicketSoldOut, &menu.PortalBoostSoldOut, &menu.FenixFeatherSoldOut,
                                        &menu.ExtraHeartsSoldOut, &menu.ManaJarSoldOut};
    eng::Ref<game::PowerUpInfoDisplay> detailsRef(&details);
    for (int i = 0; i < game::kRunItems; ++i) {
        eng::Button& card = makeCard(row, "Item " + std::to_string(i + 1), Place::top({columnX(i), -252}, {kCardWidth, 230}));
        eng::Object& c = card.gameObject();
        addClick(card, audio);
        ui::makeImage(c, "Picture", kItemPictures[static_cast<size_t>(i)], Place::top({0, -18}, {100, 100}));
        eng::Text& name = ui::makeLabel(c, "Name", "", Place::centred({0, -12}, {kCardWidth - 40, 46}), 30);
        name.bold = true;
        *names[i] = &name;
        *prices[i] = &makeCrystalPrice(c, "Price", Place::bottom({0, 16}, {200, 50}), 36);
        // Once bought, a green seal covers the price until a run uses the item up.
        eng::Image& seal = ui::makeImage(c, "Owned", "", Place::bottom({0, 12}, {230, 58}));
        // The seal is 230 by 58, larger than the 200 by 50 price, and is made after it, so it
        // covers the price fully. A corner radius of 29, half the height, gives it round ends.
        seal.preserveAspect = false;
        seal.color = eng::Color::hex("#2e7d4f");
        seal.cornerRadius = 29;
        seal.outlineWidth = 3;
        seal.outlineColor = kGold;
        ui::makeImage(seal.gameObject(), "Check", "sprites/menu/owned.svg", Place::centred({0, 0}, {50, 50}));
        eng::Object& owned = seal.gameObject();
        // Nothing counts as bought while the page is being built; PowerMEnu receives the badge so
        // that it can be shown.
        owned.setActive(false);
        *soldOut[i] = &owned;
        // The listener keeps its own copy, since the loop counter is gone when a click comes. Item
        // numbers start at 1.
        const int id = i + 1;
        card.onClick.addListener([detailsRef, id] {
            if (!detailsRef) return;
            // The item is chosen before the window is switched on, so the window does not appear
            // with the previous item in it.
            detailsRef->DisplayPowerUp(id);
            detailsRef->gameObject().setActive(true);
        });
    }
}

// Weapons: the first tier's picture, the name, four level pips and the next level's price.
void buildWeapons(eng::Object& store, game::PowerMEnu& menu, game::PowerMenuDescription& details,
                  game::LanguageManager& language, Audio audio) {
    eng::Object& row = ui::makeGroup(store, "Upgrades").gameObject();
    // One entry per card, from left to right, keeps a weapon's number together with the fields
    // that belong to it. The number is what SelectPowerToUpgrade receives and cannot be worked out
    // from the power ids: the kick is 3 and the radish 4 here, while in the catalogue the radishes
    // (21 to 24) come before the kicks (31 to 34).
    const struct {
        int id;
        eng::Ref<eng::Text>* name;
        std::array<eng::Ref<eng::Object>, 4>* pips;
        eng::Ref<eng::Text>* price;
        const game::PowerTiers* tiers;
    } weapons[] = {
        {1, &language.CarrotPowerText, &menu.CarrotMissleTierUI, &menu.CarrotMissleCostText, &menu.CarrotMissleTiers},
        {2, &language.EarShieldText, &menu.EarShieldTierUI, &menu.EarShieldCostText, &menu.EarShieldTiers},
        {3, &language.KickReflectText, &menu.KickReflectTierUI, &menu.KickReflectCostText, &menu.KickReflectTiers},
        {4, &language.RadishMissleText, &menu.RadishMissleTierUI, &menu.RadishMissleCostText, &menu.RadishMissleTiers},
        {5, &language.MagicLaserText, &menu.MagicLaserTierUI, &menu.MagicLaserCostText, &menu.MagicLaserTiers},
    };
    eng::Ref<game::PowerMenuDescription> detailsRef(&details);
    for (int i = 0; i < game::kUpgradeWeapons; ++i) {
        const auto& w = weapons[i];
        eng::Button& card = makeCard(row, "Weapon " + std::to_string(w.id), Place::top({columnX(i), -498}, {kCardWidth, 246}));
        eng::Object& c = card.gameObject();
        addClick(card, audio);
        // The picture path is made once, at build time: "powers/carrot_1" becomes
        // "sprites/powers/carrot_1.svg". A tier without a record gives an empty path instead of a
        // read through null.
        const game::Power* first = (*w.tiers)[0];
        ui::makeImage(c, "Picture", first ? "sprites/" + first->iconLight + ".svg" : "", Place::top({0, -14}, {96, 96}));
        eng::Text& name = ui::makeLabel(c, "Name", "", Place::centred({0, -5}, {kCardWidth - 40, 44}), 30);
        name.bold = true;
        *w.name = &name;
        for (int k = 0; k < 4; ++k) {
            // Subtracting 1.5 centres four pips: they land at -69, -23, 23 and 69.
            const eng::Vec2 at{(static_cast<float>(k) - 1.5f) * 46, -50};
            // The empty slot stays in place and the full pip is made after it at the same spot.
            // Hiding the full pip therefore uncovers the slot, and PowerMEnu needs to hold just
            // the full ones.
            ui::makeImage(c, "Level Slot " + std::to_string(k + 1), "sprites/menu/pip_empty.svg", Place::centred(at, {38, 38}));
            (*w.pips)[static_cast<size_t>(k)] =
                &ui::makeImage(c, "Level " + std::to_string(k + 1), "sprites/menu/pip_full.svg", Place::centred(at, {38, 38})).gameObject();
        }
        *w.price = &makeCrystalPrice(c, "Price", Place::bottom({0, 8}, {200, 44}), 34);
        const int id = w.id;
        card.onClick.addListener([detailsRef, id] {
            if (!detailsRef) return;
            detailsRef->SelectPowerToUpgrade(id);
            detailsRef->gameObject().setActive(true);
        });
    }
}

// The run item details window: picture, name, description and the buy button with the price.
game::PowerUpInfoDisplay& buildRunItemDetails(eng::Object& canvas, game::PowerMEnu& menu, game::LanguageManager& language,
                                              Audio audio) {
    MenuWindow w = makeMenuWindow(canvas, "Power Up Details", {1100, 700}, audio);
    language.PowerUpDetailsBackButton = ui::captionOf(*w.close);
    // The component sits on the window's root, so switching on its own object, as the item cards
    // do, shows the whole window. The weapon details window is built the same way.
    auto& details = w.root->add<game::PowerUpInfoDisplay>();
    for (size_t i = 0; i < kItemPictures.size(); ++i) details.PowerUpsSprites[i] = kItemPictures[i];
    details.powerMenu = &menu;
    details.languageManager = &language;
    details.PowerUpName = w.title;
    details.PowerUpImage = &ui::makeImage(*w.frame, "Picture", kItemPictures[0], Place::centred({-330, 40}, {240, 240}));
    eng::Text& description = ui::makeLabel(*w.frame, "Description", "", Place::centred({130, 60}, {600, 260}), 38);
    description.wrap = true;
    details.PowerUpDescription = &description;
    eng::Button& buy = ui::makeButton(*w.frame, "Buy", "", Place::bottom({-200, 40}, {360, 120}));
    addClick(buy, audio);
    // The buy button has no caption of its own; the crystal price fills it with a margin of 10 and
    // takes the caption's place. The colour is set afterwards to replace the one the price label
    // came with.
    details.Cost = &makeCrystalPrice(buy.gameObject(), "Price", Place::fill(10), 44);
    details.Cost->color = kParchment;
    w.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({200, 40});
    eng::Ref<game::PowerUpInfoDisplay> ref(&details);
    // No item number is passed: the purchase relies on the DisplayPowerUp call that the card made
    // before it opened this window.
    buy.onClick.addListener([ref] {
        if (ref) ref->BuyPowerUp();
    });
    return details;
}

// The weapon details window: four tiers side by side, each locked until its level is bought.
game::PowerMenuDescription& buildWeaponDetails(eng::Object& canvas, game::PowerMEnu& menu, game::LanguageManager& language,
                                               Audio audio) {
    MenuWindow w = makeMenuWindow(canvas, "Upgrade Details", {1640, 960}, audio);
    language.UpgradeDetailsBackButton = ui::captionOf(*w.close);
    auto& details = w.root->add<game::PowerMenuDescription>();
    details.PowerMenu = &menu;
    details.PowerName = w.title;
    // Tier k takes entry k of both tables, so the captions in the four columns can be filled by
    // one loop although the language manager has a separate field for each.
    eng::Ref<eng::Text>* levels[] = {&language.level1Text, &language.level2Text, &language.level3Text, &language.level4Text};
    eng::Ref<eng::Text>* damages[] = {&language.DamageText1, &language.DamageText2, &language.DamageText3, &language.DamageText4};
    for (int k = 0; k < 4; ++k) {
        // The columns stand at -570, -190, 190 and 570. At 350 wide they leave 30 between them,
        // and the outer edges at 745 stay inside the frame's half width of 820.
        const float x = (static_cast<float>(k) - 1.5f) * 380;
        eng::Image& column = ui::makePanel(*w.frame, "Tier " + std::to_string(k + 1), Place::centred({x, 40}, {350, 600}));
        column.color = eng::Color{0.75f, 0.7f, 0.95f, 1};
        eng::Object& c = column.gameObject();
        eng::Text& level = ui::makeLabel(c, "Level", "", Place::top({0, -24}, {300, 50}), 34);
        level.bold = true;
        level.color = kGold;
        *levels[k] = &level;
        details.PowerImageTier[static_cast<size_t>(k)] = &ui::makeImage(c, "Picture", "", Place::top({0, -90}, {130, 130}));
        eng::Text& damageCaption = ui::makeLabel(c, "Damage Caption", "", Place::centred({-50, 20}, {180, 44}), 28);
        damageCaption.horizontal = eng::Text::Align::Start;
        *damages[k] = &damageCaption;
        // The number is a label apart from its caption, because the caption belongs to the
        // language manager and the number to the details component.
        details.DamageTier[static_cast<size_t>(k)] = &ui::makeLabel(c, "Damage", "", Place::centred({110, 20}, {100, 44}), 30);
        ui::makeImage(c, "Mana Icon", "sprites/hud/mana_light.svg", Place::centred({-120, -32}, {44, 44}));
        details.ManaTier[static_cast<size_t>(k)] = &ui::makeLabel(c, "Mana", "", Place::centred({110, -32}, {100, 44}), 30);
        eng::Text& description = ui::makeLabel(c, "Description", "", Place::bottom({0, 30}, {310, 180}), 28);
        description.wrap = true;
        details.DescriptionTier[static_cast<size_t>(k)] = &description;
        // Made last in the column, so it lies over the picture, numbers and text. It is a plain
        // dark sheet without a sprite, and at 0.72 opacity the tier stays readable through it. The
        // details component gets the sheet's object and can uncover a tier by switching it off.
        eng::Image& lock = ui::makePanel(c, "Locked", Place::fill());
        lock.sprite.clear();
        lock.color = eng::Color{0.05f, 0.04f, 0.12f, 0.72f};
        lock.cornerRadius = 24;
        ui::makeImage(lock.gameObject(), "Lock", "sprites/menu/lock.svg", Place::top({0, -96}, {120, 120}));
        details.LockedTier[static_cast<size_t>(k)] = &lock.gameObject();
    }
    eng::Button& upgrade = ui::makeButton(*w.frame, "Upgrade", "", Place::bottom({-220, 40}, {520, 120}));
    addClick(upgrade, audio);
    // No buying listener is added here; the details component receives the button itself.
    details.UpgradeButton = &upgrade;
    eng::Object& u = upgrade.gameObject();
    // The word, the crystal, the cost and the crystal caption form one line from -240 to 255, just
    // inside the button's half width of 260. Changing one of the widths means moving its
    // neighbours.
    eng::Text& upgradeText = ui::makeLabel(u, "Upgrade Text", "Upgrade", Place::centred({-130, 4}, {220, 70}), 40);
    upgradeText.bold = true;
    language.UpgradePowerText = &upgradeText;
    details.UpgradeText = &upgradeText.gameObject();
    details.buttonCrystalImage = &ui::makeImage(u, "Crystal", "sprites/pickups/crystal.svg", Place::centred({16, 4}, {50, 50})).gameObject();
    eng::Text& cost = ui::makeLabel(u, "Cost", "", Place::centred({86, 4}, {90, 70}), 40);
    cost.bold = true;
    details.Cost = &cost;
    eng::Text& crystals = ui::makeLabel(u, "Crystals", "", Place::centred({190, 4}, {130, 60}), 28);
    language.UpgradePowerCrystalText = &crystals;
    details.ButtonCrystalText = &crystals.gameObject();
    // This label fills the same button as the line of cost pieces, so the two are meant to be
    // shown in turn. For that the details component gets each piece as an object it can switch on
    // or off.
    eng::Text& max = ui::makeLabel(u, "Max Level", "", Place::fill(16), 42);
    max.bold = true;
    max.color = kGold;
    language.UpgradePowerMaxLevelText = &max;
    details.MaxLevelText = &max.gameObject();
    w.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({260, 40});
    return details;
}

// One starting level's offer window (levels 2 to 5).
struct OfferRows {
    // Each pointer is the address of a language manager field that buildLevelOffer fills. That
    // lets one function build four windows whose fields all have different names.
    eng::Ref<eng::Text>* title;
    eng::Ref<eng::Text>* description;
    eng::Ref<eng::Text>* coins;
    eng::Ref<eng::Text>* costCaption;
    eng::Ref<eng::Text>* crystals;
    eng::Ref<eng::Text>* buy;
    eng::Ref<eng::Text>* back;
};

// Expects a level from 2 to 5, since the picture is found at level minus one. The window's root is
// returned for LevelSelect to open.
eng::Object& buildLevelOffer(eng::Object& canvas, int level, const OfferRows& rows, game::LevelSelect& select, Audio audio) {
    MenuWindow w = makeMenuWindow(canvas, "Level " + std::to_string(level) + " Info", {1100, 700}, audio);
    *rows.title = w.title;
    *rows.back = ui::captionOf(*w.close);
    ui::makeImage(*w.frame, "Picture", kLevelPictures[static_cast<size_t>(level - 1)], Place::centred({-340, 50}, {280, 210}));
    eng::Text& description = ui::makeLabel(*w.frame, "Description", "", Place::centred({150, 130}, {600, 70}), 38);
    *rows.description = &description;
    ui::makeImage(*w.frame, "Coin", "sprites/pickups/coin.svg", Place::centred({20, 40}, {70, 70}));
    eng::Text& coins = ui::makeLabel(*w.frame, "Coins", "", Place::centred({210, 40}, {300, 70}), 44);
    coins.bold = true;
    coins.color = kGold;
    coins.horizontal = eng::Text::Align::Start;
    *rows.coins = &coins;
    eng::Text& cost = ui::makeLabel(*w.frame, "Cost", "", Place::centred({-10, -50}, {170, 60}), 36);
    cost.horizontal = eng::Text::Align::End;
    *rows.costCaption = &cost;
    ui::makeImage(*w.frame, "Crystal", "sprites/pickups/crystal.svg", Place::centred({120, -50}, {56, 56}));
    eng::Text& crystals = ui::makeLabel(*w.frame, "Crystals", "", Place::centred({300, -50}, {300, 60}), 38);
    crystals.horizontal = eng::Text::Align::Start;
    *rows.crystals = &crystals;
    eng::Button& buy = ui::makeButton(*w.frame, "Buy", "buy", Place::bottom({-200, 40}, {340, 110}));
    addClick(buy, audio);
    *rows.buy = ui::captionOf(buy);
    w.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({200, 40});
    eng::Ref<game::LevelSelect> selectRef(&select);
    eng::Ref<eng::Object> window(w.root);
    buy.onClick.addListener([selectRef, window, level] {
        // The offer closes first and whatever the outcome, so it is gone even when BuyLevel does
        // not complete the purchase.
        if (window) window->setActive(false);
        if (selectRef) selectRef->BuyLevel(level);
    });
    return *w.root;
}

void buildStartLevels(eng::Object& canvas, eng::Object& store, eng::Object& menuObject, game::LanguageManager& l, Audio audio) {
    // LevelSelect shares one object with PowerMEnu. The cards go into the store and travel with
    // it, while the offer windows are put on the canvas.
    auto& select = menuObject.add<game::LevelSelect>();
    eng::Object& row = ui::makeGroup(store, "Start Level").gameObject();
    // Tables by card index, as for the run items. The Library's lock is listed to keep the index
    // in step with the level; the loop does not fill that field.
    eng::Ref<eng::Object>* locks[] = {&select.LibraryLock, &select.DungeonLock, &select.FrozenRoomLock, &select.JungleLock,
                                      &select.PortalRoomLock};
    eng::Ref<eng::Button>* buttons[] = {&select.LibraryButton, &select.DungeonButton, &select.FrozenRoomButton,
                                        &select.JungleButton, &select.PortalRoomButton};
    eng::Ref<game::LevelSelect> selectRef(&select);
    for (int i = 0; i < game::kStartLevels; ++i) {
        const int level = i + 1;
        eng::Button& card = makeCard(row, "Level " + std::to_string(level), Place::top({columnX(i), -760}, {kCardWidth, 226}));
        eng::Object& c = card.gameObject();
        addClick(card, audio);
        *buttons[i] = &card;
        ui::makeImage(c, "Picture", kLevelPictures[static_cast<size_t>(i)], Place::top({0, -18}, {180, 135}));
        // The Library has no price, so the price list starts at level 2: level 2 goes to index 0
        // and level 5 to index 3. The amount is read from startLevelOffer rather than written
        // here.
        if (level >= 2) {
            eng::Text& price = makeCrystalPrice(c, "Price", Place::bottom({0, 16}, {200, 50}), 36);
            price.text = std::to_string(game::startLevelOffer(level).crystals);
            // The label's parent is stored, so switching it off takes the number and whatever
            // shares that parent with it.
            select.LevelSelectPrices[static_cast<size_t>(level - 2)] = price.gameObject().parent();
        }
        eng::Image& chosen = ui::makeImage(c, "Chosen", "sprites/menu/owned.svg", Place::at({1, 1}, {-14, -14}, {72, 72}));
        // Unlike the prices, the marks include the Library, so the index here is level minus one.
        select.activatedLevels[static_cast<size_t>(i)] = &chosen.gameObject();
        eng::Object& lock = makeLockOverlay(c, {0, 0}, 100);
        // The Library is where every run may start: it is never shown locked, only not yet choosable.
        if (level == 1) lock.setActive(false);
        else *locks[i] = &lock;
        // Without a GameStats no level counts as bought, so levels 2 to 5 show their offer. With
        // one bought already, a click on level 4 calls BuyLevel(4) directly and skips the offer.
        card.onClick.addListener([selectRef, level] {
            if (!selectRef) return;
            // The Library costs nothing: it is chosen at once. The others show their offer first, unless a
            // bought level is to be replaced, which asks its own question.
            if (level == 1 || (game::GameStats::stats && game::GameStats::stats->LevelBought))
                selectRef->BuyLevel(level);
            else
                selectRef->ShowLevelInfo(level);
        });
    }

    // Entry 0 is level 2 and entry 3 is level 5, in the same order as the cards. Level 3 is called
    // FrozenRoom in LevelSelect but IceCave in the language manager; both names mean the same
    // card.
    const OfferRows offers[] = {
        {&l.DungeonStartText, &l.DungeonStartDescriptionText, &l.DungeonStartCoins, &l.DungeonStartCostText,
         &l.DungeonStartCrystals, &l.DungeonStartBuyButton, &l.DungeonStartBackButton},
        {&l.IceCaveStartText, &l.IceCaveStartDescriptionText, &l.IceCaveStartCoins, &l.IceCaveStartCostText,
         &l.IceCaveStartCrystals, &l.IceCaveStartBuyButton, &l.IceCaveStartBackButton},
        {&l.JungleStartText, &l.JungleStartDescriptionText, &l.JungleStartCoins, &l.JungleStartCostText,
         &l.JungleStartCrystals, &l.JungleStartBuyButton, &l.JungleStartBackButton},
        {&l.PortalRoomStartText, &l.PortalRoomStartDescriptionText, &l.PortalRoomStartCoins, &l.PortalRoomStartCostText,
         &l.PortalRoomStartCrystals, &l.PortalRoomStartBuyButton, &l.PortalRoomStartBackButton},
    };
    for (int level = 2; level <= game::kStartLevels; ++level)
        select.LevelInfoPopUps[static_cast<size_t>(level - 2)] = &buildLevelOffer(canvas, level, offers[level - 2], select, audio);

    MenuWindow rewrite = makeMenuWindow(canvas, "Rewrite Level", {1200, 640}, audio);
    // The title holds a whole question here, so it gets a smaller font, wrapping and a box of 1080
    // by 200 inside the 1200 wide frame.
    rewrite.title->fontSize = 40;
    rewrite.title->wrap = true;
    rewrite.title->gameObject().get<eng::RectTransform>()->sizeDelta = {1080, 200};
    l.RewriteLevelQuestion = rewrite.title;
    l.RewriteLevelBackButton = ui::captionOf(*rewrite.close);
    select.RewriteLevelObject = rewrite.root;
    // Has no amount yet; LevelSelect receives the label for the refund.
    select.RefundCrystals = &makeCrystalPrice(*rewrite.frame, "Refund", Place::centred({0, 30}, {220, 70}), 48);
    eng::Text& refunded = ui::makeLabel(*rewrite.frame, "Description", "", Place::centred({0, -50}, {1080, 80}), 34);
    refunded.wrap = true;
    l.RewriteLevelDescription = &refunded;
    eng::Button& confirm = ui::makeButton(*rewrite.frame, "Buy", "buy", Place::bottom({-200, 40}, {340, 110}));
    addClick(confirm, audio);
    l.RewriteLevelButton = ui::captionOf(confirm);
    rewrite.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({200, 40});
    eng::Ref<eng::Object> rewriteRoot(rewrite.root);
    confirm.onClick.addListener([selectRef, rewriteRoot] {
        // The question closes before the level is replaced. No level is passed on, so LevelSelect
        // has to know the wanted one from the earlier BuyLevel call.
        if (rewriteRoot) rewriteRoot->setActive(false);
        if (selectRef) selectRef->rewriteLevelFunction();
    });
}

// The notice stays switched on but fully transparent, and does not catch clicks, so the store
// below it remains usable. Whoever shows it has to raise the group's alpha instead of activating
// the object.
eng::Object& buildNotice(eng::Object& canvas, game::LanguageManager& language) {
    eng::Image& notice = ui::makePanel(canvas, "Not Enough Crystals", Place::centred({0, 0}, {900, 200}));
    auto& group = notice.gameObject().add<eng::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    ui::makeImage(notice.gameObject(), "Crystal", "sprites/pickups/crystal.svg", Place::at({0, 0.5f}, {80, 0}, {80, 96}));
    eng::Text& text = ui::makeLabel(notice.gameObject(), "Text", "", Place::fill(), 48);
    // The label is stretched over the panel, so the negative size is a margin: 900 by 200 becomes
    // 680 by 160, which leaves room for the crystal at the left.
    text.gameObject().get<eng::RectTransform>()->sizeDelta = {-220, -40};
    text.bold = true;
    language.NotEnoughCrystalsText = &text;
    return notice.gameObject();
}

}  // namespace

// Returns the PowerMEnu it creates, with its prices, tiers, pages and buttons filled in.
game::PowerMEnu& buildCrystalStore(eng::World& world, eng::Object& canvas, const CrystalStorePages& pages,
                                   game::LanguageManager& language, Audio audio) {
    // The store's header rides with the menu's decoration: it stays while the store and the rune forge
    // trade places below it.
    eng::Object& header = ui::makeGroup(*pages.background, "Store Header").gameObject();
    // The same offset as the store's own holder gets below. The two have different parents, so
    // both must be moved by one page for the titles to stand over the store.
    header.get<eng::RectTransform>()->setAnchoredPosition({game::PowerMEnu::kPageWidth, 0});
    // The Library stays behind the store, dimmed, so the goods stand out.
    eng::Image& shade = ui::makeImage(header, "Shade", "", Place::fill());
    // Made before the titles, so they are drawn over the dark sheet and keep their full colour.
    shade.preserveAspect = false;
    shade.color = eng::Color{0.05f, 0.04f, 0.12f, 0.62f};
    // Each title is a text inside a holder. The language manager gets the text and PowerMEnu the
    // holder, so the words can change without touching the place, and the title can be moved
    // without touching the words.
    auto titleHolder = [&](const std::string& name, float y) -> eng::Text& {
        eng::Object& holder = ui::makeGroup(header, name, Place::top({0, y}, {760, 100})).gameObject();
        eng::Text& t = ui::makeLabel(holder, "Text", "", Place::fill(), 76);
        t.bold = true;
        t.color = kGold;
        return t;
    };
    eng::Text& storeTitle = titleHolder("Store Title", game::PowerMEnu::kTitleShown);
    // Starts at the hidden height, because the page opens on the store and not on the forge.
    eng::Text& runesTitle = titleHolder("Rune Forge Title", game::PowerMEnu::kTitleHidden);
    language.StoreTitle = &storeTitle;
    language.RuneforgeTitle = &runesTitle;

    eng::RectTransform& storeHolder = ui::makeGroup(canvas, "Crystal Store");
    storeHolder.setAnchoredPosition({game::PowerMEnu::kPageWidth, 0});
    eng::Object& store = storeHolder.gameObject();

    eng::Object& menuObject = world.create("PowerMenu");
    auto& menu = menuObject.add<game::PowerMEnu>();
    menu.CoinTicketCost = kCoinTicketCost;
    menu.PortalBoostCost = kPortalBoostCost;
    menu.FenixFeatherCost = kFenixFeatherCost;
    menu.ExtraHeartsCost = kExtraHeartsCost;
    menu.ManaJarCost = kManaJarCost;
    menu.TransTime = kTransTime;
    // The tiers have to be in the menu before buildWeapons runs, since that reads the first tier
    // of each weapon for the card's picture.
    const game::UpgradeTiers& tiers = upgradeTierRecords();
    menu.CarrotMissleTiers = tiers.CarrotMissleTiers;
    menu.EarShieldTiers = tiers.EarShieldTiers;
    menu.RadishMissleTiers = tiers.RadishMissleTiers;
    menu.KickReflectTiers = tiers.KickReflectTiers;
    menu.MagicLaserTiers = tiers.MagicLaserTiers;
    menu.BGSpriteGoup = pages.background;
    menu.MainMenuHolder = pages.mainMenu;
    menu.StoreHolder = &store;
    menu.seStoreTextHolder = storeTitle.gameObject().parent();
    menu.SeRunesTextHolder = runesTitle.gameObject().parent();
    eng::Ref<game::PowerMEnu> menuRef(&menu);

    eng::Button& back = ui::makeButton(store, "Back", "Back", Place::at({0, 1}, {40, -36}, {300, 110}));
    // With the pivot in the top left corner, the offsets are plain margins: 40 from the left edge
    // and 36 from the top.
    back.gameObject().get<eng::RectTransform>()->pivot = {0, 1};
    addClick(back, audio);
    language.BackButtonStoreText = ui::captionOf(back);
    back.onClick.addListener([menuRef] {
        if (menuRef) menuRef->PowerMenuBack();
    });
    eng::Button& toRunes = ui::makeButton(store, "Rune Forge", "Rune Forge", Place::at({1, 1}, {-340, -36}, {380, 110}));
    // With the pivot in the top right corner, the button's right edge is 340 from the page's right
    // edge, and its 380 of width reach to 720 from it.
    toRunes.gameObject().get<eng::RectTransform>()->pivot = {1, 1};
    addClick(toRunes, audio);
    language.RuneText = ui::captionOf(toRunes);
    menu.RuneStoreButton = &toRunes;
    toRunes.onClick.addListener([menuRef] {
        if (menuRef) menuRef->GoToRuneShop();
    });

    // Both windows come before the rows because the cards' listeners need a reference to them.
    // They are put on the canvas after the store's holder, so they open over the cards.
    game::PowerUpInfoDisplay& itemDetails = buildRunItemDetails(canvas, menu, language, audio);
    game::PowerMenuDescription& weaponDetails = buildWeaponDetails(canvas, menu, language, audio);
    buildRunItems(store, menu, itemDetails, language, audio);
    buildWeapons(store, menu, weaponDetails, language, audio);
    buildStartLevels(canvas, store, menuObject, language, audio);
    buildRuneForge(store, canvas, menu, language, audio);
    // Made after the windows above, so the notice also shows over an open details or offer window.
    menu.notEnoughCrystals = &buildNotice(canvas, language);
    return menu;
}

}  // namespace content
