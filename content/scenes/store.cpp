/*
 * Builds the whole store scene: a top bar, a page of power offers, a page of character stats, the
 * windows over them and the components that run it all. The rules live in components such as Shop,
 * StoreStats, AdManager and LevelLoaderStore; this code makes the widgets, hands links to those
 * components and to the language manager, and binds taps through Clicks. Order matters twice.
 * Later children of the canvas lie over earlier ones, and a button can be bound only once its
 * target exists. SetLanguage comes last, when the captions are linked.
 */
#include "content/scenes/store.hpp"

#include "content/ads/ad_settings.hpp"
#include "content/common/level_hud.hpp"
#include "content/scenes/main_menu_options.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "content/scenes/scene_change_screens.hpp"
#include "content/scenes/settings_panel.hpp"
#include "content/store/coins_spent_chime.hpp"
#include "content/store/offer_slots.hpp"
#include "content/store/store_texts.hpp"
#include "content/store/store_tuning.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/back_navigation.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/core/audio_manager.hpp"
#include "game/flow/level_loader_store.hpp"
#include "game/localisation/label_table.hpp"
#include "game/localisation/language_manager_store.hpp"
#include "game/store/audio_manager_store.hpp"
#include "game/store/boss_rewards.hpp"
#include "game/store/shop.hpp"
#include "game/store/store_audio.hpp"
#include "game/store/store_stats.hpp"
#include "game/store/store_tab_change.hpp"

#include <functional>
#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;
using eng::Vec2;

namespace {

const eng::Color kCold{0.62f, 0.72f, 1.0f, 1};
const eng::Color kInk = eng::Color::hex("#2b1d3a");
const eng::Color kLightSide = eng::Color::hex("#fff1b8");
const eng::Color kDarkSide = eng::Color::hex("#b48cff");

constexpr const char* kCoin = "sprites/pickups/coin.svg";
constexpr const char* kCrystal = "sprites/pickups/crystal.svg";
constexpr const char* kLightTear = "sprites/hud/mana_light.svg";
constexpr const char* kDarkTear = "sprites/hud/mana_dark.svg";
constexpr const char* kHeart = "sprites/hud/heart_full.svg";

// The two pages share one frame under the tab bar; the next stage's card stands to their left.
constexpr Vec2 kPagesSize{1320, 700};
constexpr float kPagesRight = -40, kPagesY = 10;
constexpr Vec2 kOfferSize{280, 420};
constexpr float kOfferGap = 40;

using Listener = std::function<void()>;

// Every button of the store clicks, then does its work.
struct Clicks {
    // Copied into each listener, so the bindings do not depend on this struct, which lives only as
    // long as buildStore runs.
    eng::Ref<game::AudioManager> audio;
    void bind(eng::Button& button, Listener work) const {
        button.onClick.addListener([audio = audio, work = std::move(work)] {
            if (audio) audio->Play("UIClick");
            // An empty listener is allowed: the tap then makes its click and nothing more, as on
            // the shop's Buy button.
            if (work) work();
        });
    }
};

// Turns a component's method into a listener by pairing a Ref with a member pointer. The method
// must take no arguments and return nothing. If the component is gone by the time of the tap,
// nothing is called.
template <class T>
Listener call(T& component, void (T::*method)()) {
    eng::Ref<T> ref(&component);
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

// The wanted state is fixed when the listener is made: showing(watch, true) opens a window and
// showing(watch, false) closes it. It sets rather than toggles, so running it twice does no harm.
Listener showing(eng::Object& o, bool on) {
    eng::Ref<eng::Object> ref(&o);
    return [ref, on] {
        if (ref) ref->setActive(on);
    };
}

eng::Text& label(eng::Object& parent, const std::string& name, const std::string& text, const Place& place, int size,
                 eng::Color color = kParchment, bool bold = false) {
    eng::Text& t = ui::makeLabel(parent, name, text, place, size);
    t.color = color;
    t.bold = bold;
    return t;
}

// A price: the coin and the amount beside it, centred as a pair in `place`.
eng::Text& price(eng::Object& parent, const std::string& name, const Place& place, int size) {
    eng::Object& row = ui::makeGroup(parent, name, place).gameObject();
    ui::makeImage(row, "Coin", kCoin, Place::at({0, 0.5f}, {0, 0}, {place.size.y, place.size.y}));
    eng::Text& amount = label(row, "Amount", "0", Place::fill(), size, kGold, true);
    auto& rt = *amount.gameObject().get<eng::RectTransform>();
    rt.anchorMin = {0, 0};
    // The label is stretched over the row, so this size is relative to the row's width. For a
    // place of 260 by 72, the coin takes 72 and the gap 10; the label becomes 260 - 82 = 178 wide
    // and moves 41 to the right, covering 82 to 260.
    rt.sizeDelta = {-place.size.y - 10, 0};
    rt.setAnchoredPosition({(place.size.y + 10) / 2, 0});
    // Aligned to its start, the number stays next to the coin however many digits it has.
    amount.horizontal = eng::Text::Align::Start;
    return amount;
}

// Half the width as corner radius makes a circle of a square place. Callers that want a rounded
// square set cornerRadius again afterwards.
eng::Image& roundel(eng::Object& parent, const std::string& name, const Place& place, eng::Color fill) {
    eng::Image& r = ui::makeImage(parent, name, "", place);
    r.color = fill;
    r.cornerRadius = place.size.x * 0.5f;
    r.outlineWidth = 6;
    r.outlineColor = kInk;
    return r;
}

// The two widths must fit side by side in the parent: 480 + 260 = 740 in the 760 wide facts of an
// offer, and 300 + 120 = 420 in the equally wide details of the stats page.
struct FactSizes {
    float captionWidth, valueWidth, height;
    int captionSize, valueSize;
};

// One line of a power's details: its caption at the left, its number at the right, `y` below the top.
void factRow(eng::Object& parent, const std::string& name, float y, const FactSizes& z, eng::Ref<eng::Text>& caption,
             eng::Ref<eng::Text>& value) {
    // Both labels are anchored to the parent's top corners, so y is negative: -240 puts the row
    // 240 below the top.
    eng::Text& c = label(parent, name, "", Place::at({0, 1}, {0, y}, {z.captionWidth, z.height}), z.captionSize);
    c.horizontal = eng::Text::Align::Start;
    eng::Text& v = label(parent, name + " Value", "", Place::at({1, 1}, {0, y}, {z.valueWidth, z.height}), z.valueSize, kGold, true);
    v.horizontal = eng::Text::Align::End;
    // The links go out through the reference parameters: callers pass a language manager's link
    // for the caption, and one of Shop or StoreStats for the value.
    caption = &c;
    value = &v;
}

// One power on offer. Children by index: 0 the frame the shop tints with the power's rarity, 1 the face
// inside it, 2 the icon, 3 the price, 4 the sold-out stamp.
const eng::Template& offerTemplate() {
    // Static because the shop keeps a pointer to it after buildStore has returned. The order in
    // which the children are made gives them their indices, so a new child of the root belongs
    // after the last one.
    static const eng::Template offer{"Store Offer", [](eng::Object& root) {
        root.add<eng::RectTransform>().sizeDelta = kOfferSize;
        eng::Image& hit = root.add<eng::Image>();
        // Fully transparent: it gives the button an area to be touched over the whole card without
        // being seen.
        hit.color = eng::Color::clear();
        root.add<eng::Button>();
        eng::Image& frame = ui::makeImage(root, "Frame", "", Place::fill());
        frame.cornerRadius = 36;
        frame.outlineWidth = 6;
        frame.outlineColor = kInk;
        // Inset by 14, so a rim of the frame that wide stays in sight and shows the rarity's
        // colour.
        eng::Image& face = ui::makeImage(root, "Face", "", Place::fill(14));
        face.color = kNight;
        face.cornerRadius = 26;
        ui::makeImage(root, "Icon", "", Place::top({0, -36}, {210, 210}));
        eng::Text& cost = label(root, "Price", "0", Place::bottom({36, 40}, {150, 70}), 48, kGold, true);
        cost.horizontal = eng::Text::Align::Start;
        // The coin hangs under the price and not under the root, which keeps the sold-out cover at
        // index 4 and moves the coin along with the price.
        ui::makeImage(cost.gameObject(), "Coin", kCoin, Place::at({0, 0.5f}, {-74, 0}, {64, 64}));
        // Made last, so it covers face, icon and price when it is switched on.
        eng::Image& sold = ui::makeImage(root, "Sold Out", "", Place::fill(14), true);
        sold.color = eng::Color{0.05f, 0.04f, 0.12f, 0.72f};
        sold.cornerRadius = 26;
        ui::makeImage(sold.gameObject(), "Stamp", "ui/sold_out.svg", Place::centred({0, 20}, {180, 180}));
        sold.gameObject().setActive(false);
    }};
    return offer;
}

// The spent coin's one life: it pops up with its sound, settles, and goes a second later.
const std::shared_ptr<const eng::AnimationGraph>& spentCoinGraph() {
    static const std::shared_ptr<const eng::AnimationGraph> graph = [] {
        // Overshoots to 1.3 at 0.15 s, settles at 1 by 0.3 s and shrinks to 0.2 at the end. The
        // two events go out by name 0.01 s in, so these strings must match the methods meant to
        // receive them.
        auto pop = eng::ClipBuilder("Spent", 1.0f)
                       .scale({{0, {0.4f, 0.4f, 1}}, {0.15f, {1.3f, 1.3f, 1}}, {0.3f, {1, 1, 1}}, {0.8f, {0.9f, 0.9f, 1}},
                               {1.0f, {0.2f, 0.2f, 1}}})
                       .event(0.01f, "PlaySound")
                       .event(0.01f, "deactivate")
                       .build();
        return eng::GraphBuilder().state("Spent", pop).build();
    }();
    return graph;
}

}  // namespace

void buildStore(eng::World& world) {
    // Clicks plays UIClick by name, so it has to be in this list for the buttons to sound.
    game::AudioManager& audio = buildMenuAudio(world, {"TransitionSound", "UIClick"});
    const Clicks clicks{eng::Ref<game::AudioManager>(&audio)};
    auto& language = world.create("LanguageManager").add<game::LanguageManagerStore>();
    // The texts have to be in place before SetLanguage runs at the end of the build.
    authorStoreTexts(language);

    eng::Object& canvas = ui::makeCanvas(world, "UI", 10);
    buildMenuBackdrop(canvas, kCold);
    // The store's own parts hang under this group. The windows, the curtain and the loading screen
    // are siblings made later on the canvas, so they lie over it.
    eng::Object& store = ui::makeGroup(canvas, "Store").gameObject();

    // ---- The next stage, on a card at the left.
    eng::Image& card = ui::makePanel(store, "Next Stage", Place::at({0, 0.5f}, {40, kPagesY}, {480, kPagesSize.y}));
    eng::Object& cardObject = card.gameObject();
    eng::Text& levelName = label(cardObject, "Level Name", "", Place::top({0, -40}, {420, 90}), 56, kGold, true);
    eng::Image& badge = ui::makeImage(cardObject, "LevelCountNumber", "", Place::centred({0, 60}, {200, 200}));
    badge.color = eng::Color::hex("#7b4bd1");
    badge.cornerRadius = 100;
    badge.outlineWidth = 8;
    badge.outlineColor = kGold;
    label(badge.gameObject(), "Number", "1", Place::fill(), 110, kParchment, true);
    // Shares its centre with the numbered badge, so only one of the two should show at a time. The
    // boss picture starts hidden, and the level loader is given both objects further down.
    eng::Image& boss = ui::makeImage(cardObject, "BossLevelImage", "ui/boss_stage.svg", Place::centred({0, 60}, {240, 240}));
    addPulse(boss.gameObject(), 1.06f, 1.6f);
    boss.gameObject().setActive(false);
    eng::Image& bunny = ui::makeImage(cardObject, "Bunny", "sprites/character/flap_up.svg", Place::bottom({0, 50}, {200, 200}));
    addBob(bunny.gameObject(), 16, 1.6f);

    // ---- The top bar: coins held, the coin offer, the settings.
    eng::Image& purse = ui::makePanel(store, "Coins", Place::at({0, 1}, {40, -30}, {340, 110}));
    // The shop has a world object of its own, so hiding the powers page does not switch it off;
    // the stats page buys hearts and mana through it as well.
    game::Shop& shop = world.create("Shop").add<game::Shop>();
    authorShopTuning(shop);
    shop.CoinCounter = &price(purse.gameObject(), "Counter", Place::centred({0, 0}, {260, 72}), 56);

    // A coin pops over the purse whenever coins are spent.
    eng::Image& chime = ui::makeImage(purse.gameObject(), "Spent Coin", kCoin, Place::at({1, 0.5f}, {60, 0}, {90, 90}));
    eng::Object& chimeObject = chime.gameObject();
    auto& chimeSound = chimeObject.add<eng::AudioSource>();
    // Without an audio system the source simply stays without a clip.
    if (auto* sounds = world.system<eng::AudioSystem>()) chimeSound.clip = sounds->clips().load("sounds/Coin.wav");
    chimeObject.add<eng::Animator>().graph = spentCoinGraph();
    chimeObject.add<game::StoreAudio>();
    chimeObject.setActive(false);
    // The watcher sits on the purse because the coin itself is switched off between uses; a
    // component on the coin would be off along with it.
    purse.gameObject().add<CoinsSpentChime>().chime = &chimeObject;

    eng::Button& offerButton = ui::makeButton(store, "Reward Offer", "Get", Place::at({1, 1}, {-190, -30}, {330, 110}));
    language.RewardbuttonGetText = ui::captionOf(offerButton);
    // Makes room for the coin, which covers 26 to 98 from the button's left edge: the caption gets
    // 100 narrower and its centre moves to 40 right of the middle.
    if (eng::Text* caption = ui::captionOf(offerButton)) {
        auto& rt = *caption->gameObject().get<eng::RectTransform>();
        rt.sizeDelta.x -= 100;
        rt.setAnchoredPosition({40, rt.anchoredPosition().y});
    }
    ui::makeImage(offerButton.gameObject(), "Coin", kCoin, Place::at({0, 0.5f}, {26, 6}, {72, 72}));
    // Starts in AdManager's own colour for asking. The manager receives this image further down as
    // AdLoadedImage.
    eng::Image& adLight = roundel(offerButton.gameObject(), "Status Light", Place::at({1, 1}, {6, 6}, {36, 36}),
                                  game::AdManager::kAskingLight);
    eng::Button& settingsButton = ui::makeIconButton(store, "Settings", "ui/icon_options.svg", Place::at({1, 1}, {-40, -30}, {110, 110}));

    // ---- The tab bar over the pages. The chosen tab's marker points down at its page.
    // Folder tabs along the pages' top left edge; the offer and the settings keep the right corner.
    eng::Object& tabs = ui::makeGroup(store, "Tabs", Place::at({1, 1}, {kPagesRight - kPagesSize.x + 720 + 20, -40}, {720, 80})).gameObject();
    // The marker is made before the button, so the button covers the part where they overlap. Both
    // are returned, since the marker goes to StoreTabChange and the button still has to be bound.
    auto tab = [&](const std::string& name, const std::string& caption, float x, float markerY) {
        eng::Object& holder = ui::makeGroup(tabs, name, Place::centred({x, 0}, {340, 80})).gameObject();
        eng::Image& marker = ui::makeImage(holder, "Marker", "ui/tab_arrow.svg", Place::centred({0, markerY}, {100, 100}));
        eng::Button& button = ui::makeButton(holder, "Button", caption, Place::fill());
        return std::pair<eng::Object*, eng::Button*>{&marker.gameObject(), &button};
    };
    // The 340 wide holders at -180 and 180 leave 20 between them. The Upgrades marker starts
    // lowered because that page is the one first shown; swapping the opening page means swapping
    // these two heights as well. They are StoreTabChange's constants, so the first state agrees
    // with those it sets later.
    auto [powerArrow, powerTab] = tab("Powers Tab", "Powers", -180, game::StoreTabChange::kMarkerRaised);
    auto [upgradesArrow, upgradesTab] = tab("Upgrades Tab", "Upgrades", 180, game::StoreTabChange::kMarkerLowered);
    language.PowerTabButton = ui::captionOf(*powerTab);
    language.UpgradeTabButton = ui::captionOf(*upgradesTab);

    eng::Image& pagesFrame = ui::makePanel(store, "Pages", Place::at({1, 0.5f}, {kPagesRight, kPagesY}, kPagesSize));
    eng::Object& pages = pagesFrame.gameObject();
    eng::Object& powersPage = ui::makeGroup(pages, "Powers").gameObject();
    eng::Object& upgradesPage = ui::makeGroup(pages, "Upgrades").gameObject();
    auto& tabChange = tabs.add<game::StoreTabChange>();
    tabChange.Powers = &powersPage;
    tabChange.Upgrades = &upgradesPage;
    tabChange.PowerArrow = powerArrow;
    tabChange.UpgradesArrow = upgradesArrow;
    clicks.bind(*powerTab, call(tabChange, &game::StoreTabChange::PowerTabChange));
    clicks.bind(*upgradesTab, call(tabChange, &game::StoreTabChange::upgradeTabChange));
    // The store opens on the character's stats; the powers tab opens the shop.
    powersPage.setActive(false);

    // ---- The power shop: two light offers on the left, two dark ones on the right.
    const float half = (2 * kOfferSize.x + kOfferGap) / 2 + kOfferGap;
    // Each side's title between two of its mana tears, centred over its two offers.
    auto sideTitle = [&](const std::string& name, const char* tear, const std::string& text, float x, eng::Color tint) {
        eng::Object& title = ui::makeGroup(powersPage, name, Place::top({x, -30}, {560, 70})).gameObject();
        ui::makeImage(title, "Tear", tear, Place::centred({-200, 0}, {64, 64}));
        ui::makeImage(title, "Tear 2", tear, Place::centred({200, 0}, {64, 64}));
        return &label(title, "Text", text, Place::centred({0, 0}, {320, 70}), 44, tint, true);
    };
    // half is (2 * 280 + 40) / 2 + 40 = 340, so the titles stand 340 to the left and right of the
    // page's middle, each over the centre of its pair.
    eng::Text* lightTitle = sideTitle("Light Title", kLightTear, "Light", -half, kLightSide);
    eng::Text* darkTitle = sideTitle("Dark Title", kDarkTear, "Dark", half, kDarkSide);
    language.LightOffersTitle = lightTitle;
    language.DarkOffersTitle = darkTitle;

    // The width is 4 * 280 + 4 * 40 = 1280: four offers with three gaps, plus one more gap to set
    // the light pair apart from the dark one.
    eng::Object& offers = ui::makeGroup(powersPage, "Offers", Place::centred({0, -20}, {4 * kOfferSize.x + 4 * kOfferGap, kOfferSize.y})).gameObject();
    auto& slots = offers.add<OfferSlots>();
    slots.cellSize = kOfferSize;
    slots.gap = kOfferGap;
    // No offer is placed here. The shop gets the template and the container, and OfferSlots on
    // that container has the cell size and gap; the cell size is the template's own.
    shop.ShopItemPrefab = &offerTemplate();
    shop.shopcontainer = &offers;
    eng::Text& hint = label(powersPage, "Hint", "", Place::bottom({0, 24}, {1100, 56}), 32, kParchment);
    language.PowerDetailsHint = &hint;

    // The details of one offer, over the whole page: while it shows, no other offer can be opened.
    eng::Image& display = ui::makePanel(powersPage, "Display", Place::fill());
    // Last child of the powers page and as big as the page, so it lies over the offers, the titles
    // and the hint.
    eng::Object& details = display.gameObject();
    shop.Display = &details;
    eng::Image& tierBg = roundel(details, "Tier", Place::at({0, 0.5f}, {70, 40}, {380, 380}), kGold);
    // Replaces the radius of 190 that roundel chose for a width of 380, turning the circle into a
    // rounded square.
    tierBg.cornerRadius = 60;
    shop.PowerTierBG = &tierBg;
    eng::Image& bigIcon = ui::makeImage(tierBg.gameObject(), "Power Image", "", Place::fill(40));
    shop.PowerImage = &bigIcon;
    eng::Object& facts = ui::makeGroup(details, "Facts", Place::at({1, 1}, {-60, -40}, {760, 470})).gameObject();
    eng::Text& name = label(facts, "Name", "", Place::top({0, 0}, {760, 80}), 56, kGold, true);
    name.horizontal = eng::Text::Align::Start;
    shop.PowerName = &name;
    eng::Text& description = label(facts, "Description", "", Place::top({0, -90}, {760, 130}), 36);
    description.wrap = true;
    description.horizontal = eng::Text::Align::Start;
    // Start on both axes keeps the text directly under the name, whether it fills one line or
    // several.
    description.vertical = eng::Text::Align::Start;
    shop.powerDescription = &description;
    const FactSizes big{480, 260, 60, 38, 44};
    // The rows are 60 high and 70 apart. The last one ends 440 below the top, within the 470 of
    // the facts group, so a fourth row would need a taller group.
    factRow(facts, "Damage", -240, big, language.DamagePowerDisplay, shop.PowerDamage);
    factRow(facts, "Mana Cost", -310, big, language.ManaPowerDisplay, shop.Manacost);
    factRow(facts, "Rarity", -380, big, language.RarityText, shop.PowerTier);
    // Measured from the page's right edge, Buy takes 60 to 420 and Back 460 to 760, which leaves
    // 40 between them.
    eng::Button& detailsBack = ui::makeButton(details, "Back", "Back", Place::at({1, 0}, {-460, 40}, {300, 110}));
    eng::Button& buy = ui::makeButton(details, "Buy", "Buy", Place::at({1, 0}, {-60, 40}, {360, 110}));
    shop.PowerCost = &price(details, "Price", Place::at({0, 0}, {110, 60}, {300, 80}), 56);
    // The shop gets both buttons as links besides the listeners bound below, so it can reach them
    // itself.
    shop.BuyButton = &buy;
    shop.BackButton = &detailsBack;
    language.BuyPowerDisplay = ui::captionOf(buy);
    language.BackPowerDisplay = ui::captionOf(detailsBack);
    clicks.bind(detailsBack, call(shop, &game::Shop::Back));
    clicks.bind(buy, {});  // the purchases are the shop's to attach
    details.setActive(false);

    // ---- The stats tab: hearts, mana and the two powers carried, with the heart and mana purchases.
    auto& stats = world.create("Store Stats").add<game::StoreStats>();
    // The columns span 40 to 440, 460 to 840 and 860 to 1280 of the 1320 wide page: 20 between
    // them and 40 at either edge. Widening one means moving those to its right.
    auto column = [&](const std::string& columnName, float x, float width) {
        return &ui::makeGroup(upgradesPage, columnName, Place::at({0, 0.5f}, {x, 0}, {width, kPagesSize.y - 60})).gameObject();
    };
    eng::Object& health = *column("Health", 40, 400);
    eng::Text& healthTitle = label(health, "Title", "Current health", Place::top({0, -10}, {400, 70}), 44, kGold, true);
    language.CurrentHealthDisplayText = &healthTitle;
    for (int i = 0; i < game::Shop::kMaxHearts; ++i) {
        // Six hearts to a row, 60 apart, with rows 64 apart: heart 1 is at (-150, 140), heart 6 at
        // (150, 140), and heart 7 starts the next row at (-150, 76).
        const float hx = -150.0f + 60.0f * static_cast<float>(i % 6), hy = 140.0f - 64.0f * static_cast<float>(i / 6);
        eng::Image& heart = ui::makeImage(health, "Heart" + std::to_string(i + 1), kHeart, Place::centred({hx, hy}, {56, 56}));
        heart.gameObject().add<eng::Animator>().graph = heartGraph();
        // All kMaxHearts hearts are created now, and hearts[i] is the object named Heart i + 1.
        // StoreStats relies on this list for the row it shows, so the order of adding has to stay.
        stats.hearts.emplace_back(&heart.gameObject());
    }
    eng::Button& plusHealth = ui::makeButton(health, "Plus Health", "+ Health", Place::at({0, 0}, {0, 40}, {220, 100}));
    language.PlusHealthButton = ui::captionOf(plusHealth);
    shop.heartCostText = &price(health, "Heart Price", Place::at({1, 0}, {0, 58}, {170, 60}), 42);
    // The plus button only passes the tap on; price, limit and payment are the shop's affair.
    clicks.bind(plusHealth, call(shop, &game::Shop::OnButtonClickHeart));

    eng::Object& mana = *column("Mana", 460, 380);
    eng::Text& manaTitle = label(mana, "Title", "Mana", Place::top({0, -10}, {380, 70}), 44, kGold, true);
    language.CurrentManaDisplayText = &manaTitle;
    // One body serves both sides, so each link is passed by reference. The tear and the price go
    // to the shop, the number to StoreStats and the caption to the language manager. buyMana is
    // the shop method that this side's plus button calls.
    auto manaRow = [&](const std::string& side, const char* tear, float y, eng::Ref<eng::Object>& tearLink,
                       eng::Ref<eng::Text>& number, eng::Ref<eng::Text>& cost, eng::Ref<eng::Text>& caption,
                       void (game::Shop::*buyMana)()) {
        eng::Object& row = ui::makeGroup(mana, side, Place::centred({0, y}, {380, 240})).gameObject();
        eng::Image& drop = ui::makeImage(row, "Tear", tear, Place::at({0, 1}, {30, -10}, {90, 90}));
        tearLink = &drop.gameObject();
        eng::Text& n = label(row, "Capacity", "30", Place::at({0, 1}, {140, -10}, {200, 90}), 64, kParchment, true);
        n.horizontal = eng::Text::Align::Start;
        number = &n;
        eng::Button& plus = ui::makeButton(row, "Plus Mana", "+ Mana", Place::at({0, 0}, {10, 10}, {220, 100}));
        caption = ui::captionOf(plus);
        cost = &price(row, "Price", Place::at({1, 0}, {-10, 28}, {140, 60}), 42);
        clicks.bind(plus, call(shop, buyMana));
    };
    // The rows are 240 high, so at 110 and -150 they span 230 to -10 and -30 to -270. That leaves
    // 20 between them and stays inside the column, which reaches 320 either way from its middle.
    manaRow("Light", kLightTear, 110, shop.LightManaTear, stats.lightManaNumber, shop.LightManaCostText,
            language.PlusLightManaButton, &game::Shop::OnButtonLightMana);
    manaRow("Dark", kDarkTear, -150, shop.DarkManaTear, stats.DarkManaNumber, shop.DarkManaCostText,
            language.PlusDarkManaButton, &game::Shop::OnButtonDarkMana);

    eng::Object& carried = *column("Powers", 860, 420);
    // Returns the button without a listener: a tap must also reveal the details, and those are
    // built further down.
    auto carriedPower = [&](const std::string& side, float x, eng::Ref<eng::Text>& caption, eng::Ref<eng::Image>& rarity,
                            eng::Ref<eng::Object>& buttonLink, eng::Color tint) {
        eng::Text& c = label(carried, side + " Title", side, Place::top({x, -10}, {200, 60}), 40, tint, true);
        caption = &c;
        eng::Image& ring = roundel(carried, side + " Rarity", Place::top({x, -80}, {170, 170}), kGold);
        ring.cornerRadius = 34;
        rarity = &ring;
        // The icon starts empty. StoreStats receives the button's object through buttonLink and
        // the ring through rarity.
        eng::Button& button = ui::makeIconButton(ring.gameObject(), "Power", "", Place::fill(18));
        buttonLink = &button.gameObject();
        return &button;
    };
    eng::Button* lightPower = carriedPower("Light", -110, language.LightPowerStatsTitle, stats.LightPowerRarity,
                                           stats.LightManaPower, kLightSide);
    eng::Button* darkPower = carriedPower("Dark", 110, language.DarkPowerStatsTitle, stats.DarkPowerRarity,
                                          stats.DarkManaPower, kDarkSide);
    eng::Object& statsDetails = ui::makeGroup(carried, "Details", Place::bottom({0, 0}, {420, 360})).gameObject();
    eng::Image& smallBg = roundel(statsDetails, "Rarity Color", Place::at({0, 1}, {0, -10}, {110, 110}), kGold);
    smallBg.cornerRadius = 24;
    stats.RarityColor = &smallBg;
    stats.PowerImage = &ui::makeImage(smallBg.gameObject(), "Power Image", "", Place::fill(12));
    eng::Text& statsName = label(statsDetails, "Name", "", Place::at({1, 1}, {0, -10}, {290, 110}), 36, kGold, true);
    statsName.horizontal = eng::Text::Align::Start;
    statsName.wrap = true;  // the longer names take two lines rather than a smaller size
    stats.PowerName = &statsName;
    const FactSizes small{300, 120, 50, 32, 36};
    // These rows are 50 high and 50 apart, so they touch. The last ends at 280, and the
    // description fills the remaining 80 of the group's 360; nothing can be added without a taller
    // group.
    factRow(statsDetails, "Damage", -130, small, language.DamageTextStats, stats.PowerDamage);
    factRow(statsDetails, "Mana Cost", -180, small, language.ManaTextStats, stats.Manacost);
    factRow(statsDetails, "Rarity", -230, small, language.RarityTextStats, stats.RarityLevel);
    eng::Text& statsDescription = label(statsDetails, "Description", "", Place::bottom({0, 0}, {420, 80}), 28);
    statsDescription.wrap = true;
    statsDescription.horizontal = eng::Text::Align::Start;
    statsDescription.vertical = eng::Text::Align::Start;
    stats.powerDescription = &statsDescription;
    eng::Text& statsHint = label(carried, "Hint", "", Place::bottom({0, 120}, {400, 140}), 32);
    statsHint.wrap = true;
    language.PowerDetailsHintStats = &statsHint;
    // Hidden at first because no power has been tapped yet; until then the hint takes this area.
    statsDetails.setActive(false);
    // The details replace the hint at the first tap on a power.
    const Listener revealDetails = [details = eng::Ref<eng::Object>(&statsDetails), h = eng::Ref<eng::Text>(&statsHint)] {
        // Both states are set again at every tap, which changes nothing after the first. No
        // listener here brings the hint back.
        if (details) details->setActive(true);
        if (h) h->gameObject().setActive(false);
    };
    auto& statsRef = stats;
    // One tap does two things: it shows the details and then tells StoreStats which side was
    // chosen. The lambda holds copies of both listeners, so they outlive the locals they came
    // from.
    clicks.bind(*lightPower, [revealDetails, s = call(statsRef, &game::StoreStats::LightPowerButton)] {
        revealDetails();
        s();
    });
    clicks.bind(*darkPower, [revealDetails, s = call(statsRef, &game::StoreStats::DarkPowerButton)] {
        revealDetails();
        s();
    });

    // ---- The way on.
    eng::Button& next = ui::makeButton(store, "Continue", "Continue", Place::at({1, 0}, {-40, 40}, {420, 120}));
    // Neither this button nor Continue is bound yet: Main Menu waits for the leave question and
    // Continue for the level loader, both made further down.
    eng::Button& menu = ui::makeButton(store, "Main Menu", "Main Menu", Place::at({0, 0}, {40, 40}, {420, 120}));
    language.ContinueButton = ui::captionOf(next);
    language.MainMenuButton = ui::captionOf(menu);

    // ---- Pages over the store.
    // The boss's reward, offered once after a boss stage.
    eng::Object& reward = buildMenuModal(canvas, "Boss Reward", {900, 600}, 0.7f);
    auto& bossRewards = world.create("Boss Rewards").add<game::BossRewards>();
    authorBossReward(bossRewards);
    bossRewards.BossRewardsObject = &reward;
    language.BossRewardTitle = &label(reward, "Title", "", Place::centred({0, 220}, {820, 90}), 64, kGold, true);
    ui::makeImage(reward, "Crest", "ui/boss_stage.svg", Place::centred({0, 80}, {170, 170}));
    // Returns only the number, the one part of the line that BossRewards needs a link to.
    auto rewardLine = [&](const std::string& lineName, const char* icon, float x) {
        eng::Object& line = ui::makeGroup(reward, lineName, Place::centred({x, -70}, {300, 100})).gameObject();
        ui::makeImage(line, "Icon", icon, Place::at({0, 0.5f}, {0, 0}, {100, 100}));
        eng::Text& amount = label(line, "Amount", "0", Place::at({1, 0.5f}, {0, 0}, {190, 100}), 72, kGold, true);
        amount.horizontal = eng::Text::Align::Start;
        return &amount;
    };
    bossRewards.CoinRewardDisplay = rewardLine("Coins", kCoin, -170);
    bossRewards.CrystalRewardDisplay = rewardLine("Crystals", kCrystal, 170);
    eng::Button& collectBoss = ui::makeButton(reward, "Collect", "collect", Place::centred({0, -220}, {380, 120}));
    language.BossRewardCollectButton = ui::captionOf(collectBoss);
    // Collect runs while the window is still up, and the hiding comes after it. Both are guarded
    // listeners, so either may find its target gone without stopping the other.
    clicks.bind(collectBoss, [collect = call(bossRewards, &game::BossRewards::Collect), hide = showing(reward, false)] {
        collect();
        hide();
    });

    // The coin offer: what it grants, then the reward itself.
    auto& ads = world.create("AdManager").add<game::AdManager>();
    // The labels in the two offer windows are built from this same constant, so the amount shown
    // and the amount set for the reward cannot drift apart here.
    ads.RewardCoins = kStoreOfferCoins;
    ads.RewardedAD_ID = adSettings().RewardedAD_ID;
    ads.AdLoadedImage = &adLight;
    eng::Object& watch = buildMenuModal(canvas, "Reward Offer", {900, 520}, 0.7f);
    language.WatchAdText = &label(watch, "Question", "", Place::centred({0, 160}, {820, 80}), 52, kParchment, true);
    // Used by both offer windows. Number and word are separate labels because they have different
    // owners: AdManager gets the number and the language manager the word.
    auto amountLine = [&](eng::Object& parent, eng::Ref<eng::Text>& amountLink, eng::Ref<eng::Text>& coinsLink) {
        eng::Object& line = ui::makeGroup(parent, "Amount", Place::centred({0, 30}, {600, 110})).gameObject();
        ui::makeImage(line, "Coin", kCoin, Place::at({0, 0.5f}, {60, 0}, {100, 100}));
        eng::Text& amount = label(line, "Number", std::to_string(kStoreOfferCoins), Place::at({0, 0.5f}, {180, 0}, {170, 110}), 80, kGold, true);
        amount.horizontal = eng::Text::Align::Start;
        eng::Text& coins = label(line, "Coins", "", Place::at({1, 0.5f}, {0, 0}, {230, 110}), 52, kParchment, true);
        coins.horizontal = eng::Text::Align::Start;
        amountLink = &amount;
        coinsLink = &coins;
    };
    amountLine(watch, ads.RewardDisplay1, language.WatchAdCoinsText);
    eng::Button& watchBack = ui::makeButton(watch, "Back", "Back", Place::centred({-210, -160}, {340, 120}));
    eng::Button& watchNow = ui::makeButton(watch, "Watch", "Watch", Place::centred({210, -160}, {340, 120}));
    language.WatchAdBackButton = ui::captionOf(watchBack);
    language.WatchAdWatchButton = ui::captionOf(watchNow);
    // This button gets no listener here; AdManager holds it and is the one to give the tap its
    // effect.
    ads.AdButton = &watchNow;
    clicks.bind(watchBack, showing(watch, false));
    watch.setActive(false);
    clicks.bind(offerButton, showing(watch, true));

    eng::Object& collected = buildMenuModal(canvas, "Reward Collect", {900, 520}, 0.7f);
    language.CongratulationsText = &label(collected, "Title", "", Place::centred({0, 160}, {820, 90}), 56, kGold, true);
    amountLine(collected, ads.RewardDisplay2, language.RewardCoinText);
    eng::Button& collectOffer = ui::makeButton(collected, "Collect", "collect", Place::centred({0, -160}, {380, 120}));
    language.CollectButton = ui::captionOf(collectOffer);
    // The offer window is still open underneath, so after the payment both are closed and a single
    // tap leads back to the store.
    clicks.bind(collectOffer, [pay = call(ads, &game::AdManager::rewardPlayerCoins), hideReward = showing(collected, false),
                               hideOffer = showing(watch, false)] {
        pay();
        hideReward();
        hideOffer();
    });
    // No button opens this window. AdManager gets the link, so it can show the window once the
    // reward has been earned.
    ads.rewardColect = &collected;
    collected.setActive(false);

    // The store's own volumes.
    eng::Object& settings = buildMenuModal(canvas, "Settings Panel", {900, 520}, 0.6f);
    language.SettingsTitle = &label(settings, "Title", "Settings", Place::centred({0, 170}, {800, 90}), eng::uiTheme().titleSize, kParchment, true);
    VolumeSliders volumes = buildVolumeSliders(settings, 40);
    language.MusicSubtitle = volumes.musicLabel;
    language.soundSubtitle = volumes.soundLabel;
    // On the store itself, so the saved volumes reach the mixer when the store opens.
    auto& volumeSettings = store.add<game::AudioManagerStore>();
    // The component gets the sliders themselves, so it can set them, while bindVolumeSliders sends
    // the player's changes the other way. That template needs SetMusicVolume and SetSoundVolume on
    // whatever it is given.
    volumeSettings.MusicSlider = volumes.music;
    volumeSettings.SoundSlider = volumes.sound;
    bindVolumeSliders(volumes, volumeSettings);
    eng::Button& close = ui::makeButton(settings, "Close", "Close", Place::centred({0, -170}, {340, 110}));
    language.CloseButton = ui::captionOf(close);
    clicks.bind(close, showing(settings, false));
    clicks.bind(settingsButton, showing(settings, true));
    settings.setActive(false);

    // Leaving for the main menu asks first: the run waits there for the continue button.
    eng::Object& question = buildMenuModal(canvas, "Leave Question", {900, 440}, 0.7f);
    language.GobacktoMainMenuquestionText = &label(question, "Question", "", Place::centred({0, 90}, {820, 90}), 56, kParchment, true);
    eng::Button& yes = ui::makeButton(question, "Yes", "yes", Place::centred({-210, -100}, {320, 120}));
    eng::Button& no = ui::makeButton(question, "No", "no", Place::centred({210, -100}, {320, 120}));
    language.gobacktomainmenubutton = ui::captionOf(yes);
    language.StayinStoreButton = ui::captionOf(no);
    // Yes is bound further down, because the level loader it calls does not exist yet.
    clicks.bind(no, showing(question, false));
    clicks.bind(menu, showing(question, true));
    question.setActive(false);

    // Too few coins: a notice that fades in and out over the store without stopping a finger.
    eng::Image& notice = ui::makePanel(canvas, "Not Enough Coins", Place::bottom({0, 200}, {760, 120}));
    // Hidden through its alpha and not by being switched off: the object stays active, so a fade
    // has only to change the alpha of this group, which the shop receives as noCoinsPopUp.
    auto& noticeGroup = notice.gameObject().add<eng::CanvasGroup>();
    noticeGroup.alpha = 0;
    noticeGroup.blocksRaycasts = false;
    language.NotEnoughtCoins = &label(notice.gameObject(), "Text", "", Place::fill(16), 48, kGold, true);
    shop.noCoinsPopUp = &noticeGroup;

    // Built after every window so that the curtain covers them all, and the loading screen after
    // the curtain so that it covers the closed doors. Anything new on the canvas belongs before
    // these two.
    eng::Object& curtain = buildTransitionCurtain(canvas);
    LoadingScreen loading = buildLoadingScreen(canvas);

    auto& loader = world.create("LevelLoader").add<game::LevelLoaderStore>();
    // The doors need 0.55 s to shut, so 0.8 s lets them close fully with 0.25 s to spare. A value
    // below 0.55 would cut the closing short.
    loader.transitiontime = 0.8f;
    loader.loadingScreen = loading.screen;
    loader.slider = loading.slider;
    loader.LevelCountNumber = &badge.gameObject();
    loader.BossLevelImage = &boss.gameObject();
    loader.myLanguageManagerS = &language;
    loader.LevelName = &levelName;
    loader.transition = &curtain;
    // The last two open bindings, possible now that the loader exists: Continue goes on to the
    // next stage, and the question's Yes leads to the main menu.
    clicks.bind(next, call(loader, &game::LevelLoaderStore::ContinueButton));
    clicks.bind(yes, call(loader, &game::LevelLoaderStore::GoToMainMenu));

    // Back closes the page on top; on the store itself it asks, as the main menu button does.
    using Layer = eng::BackNavigation::Layer;
    auto& backKey = world.create("Back Navigation").add<eng::BackNavigation>();
    // Each window is given along with its own closing button, so the back key and a tap on that
    // button come to the same result.
    backKey.add(details, &detailsBack, Layer::Window);
    backKey.add(reward, nullptr, Layer::Window);  // the reward waits to be collected
    backKey.add(watch, &watchBack, Layer::Window);
    // There is no closing button to name here either: like the boss's reward, this window goes
    // away only by collecting.
    backKey.add(collected, nullptr, Layer::Window);
    backKey.add(settings, &close, Layer::Window);
    backKey.add(question, &no, Layer::Window);
    eng::Ref<eng::Button> leave(&menu);
    backKey.otherwise = [leave] {
        // Fires the Main Menu button's own listeners, so back makes the same click and opens the
        // same question. The test keeps back from working while that button is disabled.
        if (leave && leave->isInteractable()) leave->onClick.invoke();
    };

    // Built in English; the store's start writes the saved language over it.
    language.SetLanguage(game::kEnglish);
}

}  // namespace content
