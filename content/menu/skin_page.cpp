/*
 * Builds the page where a player looks through the skins, buys one and puts it on either world's
 * character. The builders here only create widgets and hand references to them to the store
 * component and the language manager; each click on a card, on Buy or on a world's button is
 * passed on to the store, which holds the state. The store must exist before the grid and details
 * are built, and the first SelectSkin comes after both, when its widgets are in place. The page is
 * left inactive until the open button shows it.
 */
#include "content/menu/skin_page.hpp"

#include "content/common/character_skins.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/power_menu.hpp"
#include "game/menu/skin_menu_store.hpp"
#include "game/menu/skin_unlocks.hpp"

#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;
using Audio = eng::Ref<game::AudioManager>;
using L = game::LanguageManager;

namespace {

constexpr int kColumns = 5;
// The step from card to card: 184 across, leaving 12 between cards 172 wide, and 184 + 10 = 194
// down, leaving 4 between cards 190 high. A larger kCard needs a larger step.
constexpr float kCell = 184;
constexpr eng::Vec2 kCard{172, 190};

// The captions by skin number: the bosses' skins carry the bosses' looks.
eng::Ref<eng::Text> L::*const kCaptions[game::skins::kSkinCount] = {
    &L::DefaultSkinText,   &L::TophatSkinText,    &L::DragonFireSkinText, &L::BoneSkinText,
    &L::IceGolemSkinText,  &L::PlantSkinText,     &L::ClockWorkSkinText,  &L::AngelSkinText,
    &L::ImpSkinText,       &L::SnowmanSkinText,   &L::WizardSkinText,     &L::AstralTravelerSkinText,
    &L::SlimeSkinText,     &L::AlienSkinText,     &L::AssasinBlackSkinText, &L::AssasinWhiteSkinText,
    &L::FoxSkinText,       &L::ShadowWizardSkinText, &L::IceCreamSkinText, &L::MechSkinText};

void buildGrid(eng::Object& page, game::SkinMenuStore& store, L& language, Audio audio) {
    // The group is 184 * 5 = 920 wide and 184 * 4 + 40 = 776 high, room for four rows. A fifth row
    // would fall outside it.
    eng::Object& grid = ui::makeGroup(page, "Grid", Place::centred({-470, -40}, {kCell * kColumns, kCell * 4 + 40})).gameObject();
    eng::Ref<game::SkinMenuStore> storeRef(&store);
    for (int skin = 0; skin < game::skins::kSkinCount; ++skin) {
        const int column = skin % kColumns, row = skin / kColumns;
        // Centres five columns and four rows on the group's middle; the half in 1.5 is there
        // because an even number of rows has no middle one. Skin 7 is in column 2, row 1, so it
        // lands at {0, 97}.
        const eng::Vec2 at{(static_cast<float>(column) - 2) * kCell, (1.5f - static_cast<float>(row)) * (kCell + 10)};
        eng::Button& card = makeCard(grid, "Skin " + std::to_string(skin), Place::centred(at, kCard));
        eng::Object& c = card.gameObject();
        addClick(card, audio);
        ui::makeImage(c, "Icon", skinIcon(skin), Place::top({0, -8}, {132, 132}));
        eng::Text& caption = ui::makeLabel(c, "Name", "", Place::bottom({0, 6}, {kCard.x - 8, 40}), 20);
        caption.bold = true;
        // The table gives the language manager's member for this skin, which is pointed at the new
        // label. Each skin number needs its entry there: a missing one would be a null member
        // pointer, which must not be applied.
        language.*kCaptions[skin] = &caption;
        // Skin 0, the default, gets no lock, so the slots are shifted by one: skin 7 uses
        // LockedSkins[6].
        if (skin > 0) store.LockedSkins[static_cast<size_t>(skin - 1)] = &makeLockOverlay(c, {0, 22}, 76);
        // The price rides over the lock, so a skin for sale reads as one at a glance.
        if (const int entry = game::boughtSkinEntry(skin); entry >= 0) {
            eng::Image& tag = ui::makeImage(c, "Price", "", Place::bottom({0, 46}, {124, 46}));
            tag.preserveAspect = false;
            tag.color = kNight;
            tag.cornerRadius = 23;
            tag.outlineWidth = 2;
            tag.outlineColor = kGold;
            // Lets a click on the price tag fall through to the card beneath, which is what
            // selects the skin.
            tag.raycastTarget = false;
            // This 50 is only a caption, written again on the Buy button in buildDetails. The two
            // have to be changed together.
            makeCrystalPrice(tag.gameObject(), "Cost", Place::fill(4), 28).text = "50";
            // The tags are stored by position in kBoughtSkins, not by skin number, so prices[k]
            // belongs to the skin kBoughtSkins[k].
            for (size_t k = 0; k < game::kBoughtSkins.size(); ++k)
                if (game::kBoughtSkins[k] == skin) store.prices[k] = &tag.gameObject();
        }
        card.onClick.addListener([storeRef, skin] {
            if (storeRef) storeRef->SelectSkin(skin);
        });
    }
}

// One world's row: its mana drop, what it wears, and the button that puts the chosen skin on it.
eng::Button& worldRow(eng::Object& details, const char* name, const char* drop, float y, eng::Ref<eng::Image>& preview) {
    eng::Object& row = ui::makeGroup(details, name, Place::centred({0, y}, {760, 170})).gameObject();
    ui::makeImage(row, "World", drop, Place::centred({-320, 0}, {60, 78}));
    eng::Image& shown = ui::makeImage(row, "Preview", "", Place::centred({-170, 0}, {160, 160}));
    // Hands the picture back through the parameter, as the return value is taken by the button.
    // The caller wires the click and the caption.
    preview = &shown;
    return ui::makeButton(row, "Select", "Select", Place::centred({170, 0}, {300, 104}));
}

void buildDetails(eng::Object& page, game::SkinMenuStore& store, L& language, Audio audio) {
    eng::Image& panel = ui::makePanel(page, "Details", Place::centred({470, -40}, {860, 900}));
    eng::Object& d = panel.gameObject();
    eng::Image& chosen = ui::makeImage(d, "Chosen", skinIcon(0), Place::centred({-220, 230}, {300, 300}));
    store.selectdisplayimage = &chosen;
    eng::Text& state = ui::makeLabel(d, "State", "", Place::centred({170, 330}, {420, 64}), 46);
    state.bold = true;
    state.color = kGold;
    store.unlockedText = &state;
    eng::Text& how = ui::makeLabel(d, "How", "", Place::centred({170, 220}, {440, 150}), 32);
    how.wrap = true;
    store.UnlockDescription = &how;
    eng::Button& buy = ui::makeButton(d, "Buy", "buy", Place::centred({80, 100}, {260, 100}));
    addClick(buy, audio);
    language.buySkinButton = ui::captionOf(buy);
    makeCrystalPrice(buy.gameObject(), "Price", Place::at({1, 0.5f}, {140, 0}, {110, 60}), 34).text = "50";
    // Hidden from the start, so the button does not show before the store has a reference to it.
    buy.gameObject().setActive(false);
    store.buybutton = &buy;
    eng::Text& held = makeCrystalPrice(d, "Held", Place::centred({300, 30}, {200, 50}), 30);
    store.CrystalCounter = &held;

    // The line between the worlds, as in play: the normal world above it, the mirrored world below.
    eng::Image& line = ui::makeImage(d, "Rift Line", "", Place::centred({0, -235}, {780, 6}));
    line.preserveAspect = false;
    line.color = kGold;
    // The rows sit 105 above and below the line at -235. At 170 high they end at -215 and begin at
    // -255, so neither touches it; moving one row means moving the line or the other row too.
    eng::Button& top = worldRow(d, "Top", "sprites/hud/mana_light.svg", -130, store.SkinTopPreview);
    eng::Button& bottom = worldRow(d, "Bottom", "sprites/hud/mana_dark.svg", -340, store.SkinBotPreview);
    addClick(top, audio);
    addClick(bottom, audio);
    language.selectButton1Text = ui::captionOf(top);
    language.selectButton2Text = ui::captionOf(bottom);
    store.buttonTop = &top;
    store.buttonBot = &bottom;

    // One reference serves the three listeners, each holding its own copy and doing nothing if the
    // store is gone.
    eng::Ref<game::SkinMenuStore> s(&store);
    buy.onClick.addListener([s] {
        if (s) s->BuySkin();
    });
    top.onClick.addListener([s] {
        if (s) s->confirmSkinTop();
    });
    bottom.onClick.addListener([s] {
        if (s) s->confirmSkinBot();
    });
}

}  // namespace

void buildSkinPage(eng::World& world, eng::Object& canvas, eng::Button& open, game::PowerMEnu& navigation, L& language,
                   Audio audio) {
    (void)world;
    eng::Object& holder = ui::makeGroup(canvas, "Skin Menu").gameObject();
    navigation.SkinMenuHolder = &holder;
    eng::RectTransform& pageRect = ui::makeGroup(holder, "Skins Page");
    // Places the page one page width to the left of its holder, which is the object the navigation
    // is given.
    pageRect.setAnchoredPosition({-game::PowerMEnu::kPageWidth, 0});
    eng::Object& page = pageRect.gameObject();
    eng::Image& shade = ui::makeImage(page, "Shade", "", Place::fill());
    shade.preserveAspect = false;
    shade.color = eng::Color{0.05f, 0.04f, 0.12f, 0.62f};
    eng::Text& title = ui::makeLabel(page, "Title", "Skins", Place::top({0, -40}, {760, 100}), 76);
    title.bold = true;
    title.color = kGold;
    language.SkinTitle = &title;

    // The store sits on the page and starts when the page is first shown: that makes the skins open to
    // all available, so a player who never looks at the page has had nothing made for them.
    auto& store = page.add<game::SkinMenuStore>();
    store.myPowerMenu = &navigation;
    // The store gets its own list of icon paths, indexed by skin number from 0, the same pictures
    // the cards show.
    for (int skin = 0; skin < game::skins::kSkinCount; ++skin) store.SkinIcons[static_cast<size_t>(skin)] = skinIcon(skin);
    buildGrid(page, store, language, audio);
    buildDetails(page, store, language, audio);
    // Nothing chosen yet reads as the default skin, ready to wear.
    store.SelectSkin(0);

    eng::Button& back = ui::makeButton(page, "Back", "Back", Place::at({0, 1}, {40, -36}, {300, 110}));
    // The pivot matches the top left anchor, so {40, -36} is the gap from the page's corner to the
    // button's own. With a centred pivot, the left edge of this button, 300 wide, would be at 40 -
    // 150 = -110, off the page.
    back.gameObject().get<eng::RectTransform>()->pivot = {0, 1};
    addClick(back, audio);
    language.BackButtonSkinMenu = ui::captionOf(back);
    eng::Ref<game::SkinMenuStore> storeRef(&store);
    // Nothing is hidden or moved here: the store gets the call, and it reaches the navigation
    // through myPowerMenu.
    back.onClick.addListener([storeRef] {
        if (storeRef) storeRef->BackFromSkinMenu();
    });
    language.SkinsButtom = ui::captionOf(open);
    page.setActive(false);
    eng::Ref<game::PowerMEnu> nav(&navigation);
    eng::Ref<eng::Object> pageRef(&page);
    // The page is made active before the navigation is told to go to it. The references are tested
    // separately, so either step still runs if the other's object is gone.
    open.onClick.addListener([nav, pageRef] {
        if (pageRef) pageRef->setActive(true);
        if (nav) nav->SkinMenu();
    });
}

}  // namespace content
