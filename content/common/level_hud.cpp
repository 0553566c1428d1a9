#include "content/common/level_hud.hpp"

#include "content/scenes/scene_change_screens.hpp"
#include "content/scenes/settings_panel.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/tags.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/power_change_animation.hpp"
#include "game/player/power_ups_display.hpp"

#include <string>

namespace content {

namespace ui = eng::ui;
using eng::Vec2;
using Place = eng::ui::Place;

namespace {

// Layout-space anchors (y up): the HUD hugs the corners and leaves the middle to the play.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

const eng::Color kCurtain = eng::Color::hex("#0d0a1f");

constexpr const char* kFullHeart = "sprites/hud/heart_full.svg";
constexpr const char* kEmptyHeart = "sprites/hud/heart_empty.svg";

// A heart icon's two states show their picture on the icon's image; the character sets "Full".
class ShowPicture : public eng::StateBehaviour {
public:
    explicit ShowPicture(const char* sprite) : sprite_(sprite) {}
    void onStateEnter(eng::Animator& animator) override {
        if (auto* image = animator.gameObject().get<eng::Image>()) image->sprite = sprite_;
    }

private:
    const char* sprite_;
};

std::shared_ptr<const eng::AnimationGraph> makeHeartGraph() {
    return eng::GraphBuilder()
        .boolean("Full", true)
        .state("Full")
        .behaviour<ShowPicture>(kFullHeart)
        .state("Empty")
        .behaviour<ShowPicture>(kEmptyHeart)
        .transition("Full", "Empty")
        .whenNot("Full")
        .transition("Empty", "Full")
        .when("Full")
        .build();
}

// A bar drawn with the HUD's frame and fill pictures instead of the theme's slider.
eng::Slider& manaBar(eng::Object& parent, const std::string& name, const std::string& fill, Vec2 at) {
    eng::Slider& bar = ui::makeSlider(parent, name, Place::at(kTopLeft, at, {360, 44}), 0, 100, 100);
    bar.interactable = false;
    eng::Object& o = bar.gameObject();
    // Stretched pictures of their own: the theme's nine-slice edges belong to the theme's pictures.
    if (auto* back = o.findChild("Background"))
        if (auto* image = back->get<eng::Image>()) {
            image->sprite = "sprites/hud/bar_frame.svg";
            image->sliceBorder = {};
        }
    if (auto* f = o.findChild("Fill Area/Fill"))
        if (auto* image = f->get<eng::Image>()) {
            image->sprite = fill;
            image->sliceBorder = {};
        }
    if (auto* handle = o.findChild("Handle Slide Area/Handle")) handle->setActive(false);
    return bar;
}

// The points left, on the bar's right end.
eng::Text& barLabel(eng::Slider& bar) {
    eng::Text& label = ui::makeLabel(bar.gameObject(), "Quantity", "30", Place::at({1, 0.5f}, {-14, 0}, {90, 40}), 28);
    label.horizontal = eng::Text::Align::End;
    label.bold = true;
    return label;
}

const eng::Color kLightGlow{1.0f, 0.9f, 0.55f, 0.45f};
const eng::Color kDarkGlow{0.72f, 0.55f, 1.0f, 0.45f};

// A soft ring under a drop: it breathes slowly while its bar refills and pulses while the bar pays
// for the casts of the character's world ("ManaIsUsing").
std::shared_ptr<const eng::AnimationGraph> makeChargeGraph() {
    auto charging = eng::ClipBuilder("Drop Charging", 1.6f)
                        .loop()
                        .scale({{0, eng::Vec3{0.8f, 0.8f, 1}}, {0.8f, eng::Vec3{0.95f, 0.95f, 1}}, {1.6f, eng::Vec3{0.8f, 0.8f, 1}}})
                        .build();
    auto using_ = eng::ClipBuilder("Drop Using", 0.5f)
                      .loop()
                      .scale({{0, eng::Vec3{1.0f, 1.0f, 1}}, {0.25f, eng::Vec3{1.35f, 1.35f, 1}}, {0.5f, eng::Vec3{1.0f, 1.0f, 1}}})
                      .build();
    return eng::GraphBuilder()
        .boolean("ManaIsUsing", false)
        .state("Charging", charging)
        .state("Using", using_)
        .transition("Charging", "Using")
        .when("ManaIsUsing")
        .transition("Using", "Charging")
        .whenNot("ManaIsUsing")
        .build();
}

eng::Animator& dropCharge(eng::Object& parent, const std::string& name, eng::Color glow, Vec2 at) {
    eng::Image& ring = ui::makeImage(parent, name, "sprites/effects/rift_ring.svg", Place::at(kTopLeft, at, {84, 84}));
    ring.color = glow;
    auto& animator = ring.gameObject().add<eng::Animator>();
    static const std::shared_ptr<const eng::AnimationGraph> graph = makeChargeGraph();
    animator.graph = graph;
    return animator;
}

// Hidden until the feather is spent: it flares up, turns and is gone.
std::shared_ptr<const eng::AnimationGraph> featherGraph() {
    static const std::shared_ptr<const eng::AnimationGraph> graph = [] {
        auto hidden = eng::ClipBuilder("Feather Hidden", 1).loop().scale({{0, eng::Vec3{0, 0, 1}}, {1, eng::Vec3{0, 0, 1}}}).build();
        auto used = eng::ClipBuilder("Feather Used", 1.6f)
                        .scale({{0, eng::Vec3{0, 0, 1}},
                                {0.25f, eng::Vec3{1.7f, 1.7f, 1}},
                                {0.5f, eng::Vec3{1.3f, 1.3f, 1}},
                                {1.2f, eng::Vec3{1.3f, 1.3f, 1}},
                                {1.6f, eng::Vec3{0, 0, 1}}})
                        .rotationZ({{0, -20}, {0.5f, 10}, {1.2f, 0}, {1.6f, 0}})
                        .build();
        return eng::GraphBuilder()
            .trigger("FenixFeatherUsed")
            .state("Hidden", hidden)
            .state("Used", used)
            .transition("Hidden", "Used")
            .when("FenixFeatherUsed")
            .transition("Used", "Hidden")
            .exitTime(1)
            .build();
    }();
    return graph;
}

// The run items the run carries, in a row under the counters.
void buildRunItemIcons(eng::Object& hud) {
    eng::Object& row = ui::makeGroup(hud, "Power Ups").gameObject();
    auto icon = [&](const char* name, const char* sprite, float x) {
        eng::Image& i = ui::makeImage(row, name, sprite, Place::at(kTopRight, {x, -150}, {54, 54}));
        i.raycastTarget = false;
        return &i;
    };
    auto& display = row.add<game::PowerUpsDisplay>();
    display.X2Ticket = icon("Coin Ticket", "sprites/hud/item_coin_ticket.svg", -330);
    display.portalBoost = icon("Portal Boost", "sprites/hud/item_portal_boost.svg", -266);
    display.fenixFeather = icon("Phoenix Feather", "sprites/hud/item_phoenix_feather.svg", -202);
}

// While the character is inside a rift the swap emblem pops up between the power buttons and turns: the
// power cast from here on is the other world's.
std::shared_ptr<const eng::AnimationGraph> powerChangeGraph() {
    static const std::shared_ptr<const eng::AnimationGraph> graph = [] {
        auto away = eng::ClipBuilder("Power Steady", 1).loop().scale({{0, eng::Vec3{0, 0, 1}}}).build();
        auto change = eng::ClipBuilder("Power Change", 0.6f).loop()
                          .scale({{0, eng::Vec3{1, 1, 1}}, {0.3f, eng::Vec3{1.15f, 1.15f, 1}}, {0.6f, eng::Vec3{1, 1, 1}}})
                          .rotationZ({{0, 0}, {0.6f, -360}})
                          .build();
        auto settle = eng::ClipBuilder("Power Changed", 0.25f)
                          .scale({{0, eng::Vec3{1.3f, 1.3f, 1}}, {0.25f, eng::Vec3{0, 0, 1}}})
                          .build();
        return eng::GraphBuilder()
            .boolean("PowerChange")
            .state("Steady", away)
            .state("Change", change)
            .state("Changed", settle)
            .transition("Steady", "Change").when("PowerChange")
            .transition("Change", "Changed").whenNot("PowerChange")
            .transition("Changed", "Steady").exitTime(1)
            .build();
    }();
    return graph;
}

void buildPowerChange(eng::Object& hud) {
    eng::Image& emblem = ui::makeImage(hud, "Power Change", "sprites/hud/power_change.svg", Place::bottom({0, 70}, {150, 150}));
    emblem.raycastTarget = false;
    emblem.gameObject().setLocalScale({0, 0, 1});
    auto& animator = emblem.gameObject().add<eng::Animator>();
    animator.graph = powerChangeGraph();
    emblem.gameObject().add<game::PowerChangeAnimation>().animator = &animator;
}

eng::Text& counter(eng::Object& parent, const std::string& name, const std::string& icon, Vec2 at) {
    eng::Image& frame = ui::makeImage(parent, name, "sprites/hud/counter_frame.svg", Place::at(kTopRight, at, {220, 56}));
    ui::makeImage(frame.gameObject(), "Icon", icon, Place::at({0, 0.5f}, {32, 0}, {40, 40}));
    eng::Text& label = ui::makeLabel(frame.gameObject(), "Count", "0", Place::at({1, 0.5f}, {-20, 0}, {140, 44}), 32);
    label.horizontal = eng::Text::Align::End;
    label.bold = true;
    return label;
}

eng::Button& powerButton(eng::Object& parent, const std::string& name, const std::string& icon, Vec2 anchor, Vec2 at) {
    eng::Button& button = ui::makeIconButton(parent, name, "sprites/hud/power_button_frame.svg", Place::at(anchor, at, {180, 180}));
    ui::makeImage(button.gameObject(), "Icon", icon, Place::centred({0, 0}, {135, 135}));
    // The hold control of the beam powers, switched on in place of the tap by the power's id.
    button.gameObject().add<game::HoldButton>().setEnabled(false);
    // The powers have keys of their own: the pad's confirm stays the rise while playing.
    button.focusable = false;
    return button;
}

eng::Object& hiddenPanel(eng::Object& parent, const std::string& name) {
    eng::Image& panel = ui::makePanel(parent, name, Place::fill());
    panel.sprite.clear();
    panel.color = eng::Color{kCurtain.r, kCurtain.g, kCurtain.b, 0.85f};
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

}  // namespace

const std::shared_ptr<const eng::AnimationGraph>& heartGraph() {
    static const std::shared_ptr<const eng::AnimationGraph> graph = makeHeartGraph();
    return graph;
}

LevelHud buildLevelHud(eng::World& world) {
    LevelHud h;
    eng::Object& root = ui::makeCanvas(world, "UI", 10);
    h.root = &root;

    // Under everything: the hold control covers the screen; the buttons above keep their own fingers.
    eng::Image& hold = ui::makeImage(root, "Hold Area", "", Place::fill(), true);
    hold.color = eng::Color::clear();
    h.holdArea = &hold.gameObject().add<game::HoldButton>();

    eng::RectTransform& hudRect = ui::makeGroup(root, "HUD");
    h.hud = &hudRect.gameObject();
    h.hudGroup = &h.hud->add<eng::CanvasGroup>();

    // Hearts along the top left, nine to a row; the character shows as many as it has, so a run with up to
    // nine hearts shows one row and the second fills in, half a slot along, above the mana bars.
    for (int i = 0; i < kMaxHeartIcons; ++i) {
        const int row = i / kHeartsPerRow, column = i % kHeartsPerRow;
        const Vec2 at{44.0f + 62.0f * static_cast<float>(column) + 31.0f * static_cast<float>(row),
                      -14.0f - 54.0f * static_cast<float>(row)};
        eng::Image& heart = ui::makeImage(*h.hud, "Heart" + std::to_string(i + 1), kFullHeart,
                                          Place::at(kTopLeft, at, {58, 53}));
        h.hearts[i] = &heart.gameObject();
        h.hearts[i]->add<eng::Animator>().graph = heartGraph();
    }

    // The two mana bars: light above, dark below, each with its drop.
    eng::RectTransform& mana = ui::makeGroup(*h.hud, "ManaBar");
    h.manaBar = &mana.gameObject();
    h.manaBar->tag = std::string(game::tags::kManaBar);
    h.lightMana = &manaBar(*h.manaBar, "Light Mana", "sprites/hud/bar_fill_light.svg", {300, -125});
    h.darkMana = &manaBar(*h.manaBar, "Dark Mana", "sprites/hud/bar_fill_dark.svg", {300, -185});
    h.lightDropCharge = &dropCharge(*h.manaBar, "Mana Light Charge", kLightGlow, {70, -125});
    h.darkDropCharge = &dropCharge(*h.manaBar, "Mana Dark Charge", kDarkGlow, {70, -185});
    h.lightDrop = &ui::makeImage(*h.manaBar, "Mana Light Drop", "sprites/hud/mana_light.svg",
                                 Place::at(kTopLeft, {70, -125}, {48, 63}))
                       .gameObject();
    h.darkDrop = &ui::makeImage(*h.manaBar, "Mana Dark Drop", "sprites/hud/mana_dark.svg",
                                Place::at(kTopLeft, {70, -185}, {48, 63}))
                      .gameObject();
    h.lightManaLabel = &barLabel(*h.lightMana);
    h.darkManaLabel = &barLabel(*h.darkMana);

    // Counters on the top right, left of the pause button.
    // Kept high and tight, so that the other world's books, seen near the top of the screen, stay below them.
    h.coinCounter = &counter(*h.hud, "Coins", "sprites/pickups/coin.svg", {-260, -24});
    h.crystalCounter = &counter(*h.hud, "Crystals", "sprites/pickups/crystal.svg", {-260, -88});

    // The stage timer across the top middle.
    eng::Slider& timer = ui::makeSlider(*h.hud, "Stage Timer", Place::top({kTopBandCentre, -45}, {560, 32}), 0, 60, 0);
    timer.interactable = false;
    if (auto* handle = timer.gameObject().findChild("Handle Slide Area/Handle")) handle->setActive(false);
    h.timer = &timer;
    h.progressBar = &timer.gameObject();

    // The powers: light bottom right (cast in the normal world), dark bottom left (mirrored world).
    eng::RectTransform& powersHud = ui::makeGroup(*h.hud, "PowersHud");
    eng::RectTransform& power = ui::makeGroup(powersHud.gameObject(), "Power");
    h.lightButton = &powerButton(power.gameObject(), "Power Light", "sprites/powers/carrot_1.svg", kBottomRight, {-30, 30});
    h.darkButton = &powerButton(power.gameObject(), "Power Dark", "sprites/powers/ear_shield_1.svg", kBottomLeft, {30, 30});
    h.powerLight = &h.lightButton->gameObject();
    h.powerDark = &h.darkButton->gameObject();
    h.lightHold = h.powerLight->get<game::HoldButton>();
    h.darkHold = h.powerDark->get<game::HoldButton>();
    h.powerRarity = &ui::makeImage(power.gameObject(), "Power Rarity", "", Place::bottom({0, 30}, {240, 12}));
    h.powerRarity->cornerRadius = 6;
    // A plain bar with no picture says nothing the power buttons do not: it stays hidden.
    h.powerRarity->setEnabled(false);

    // The silence overlay's chains cross the power buttons; the poison drop sits by the hearts.
    eng::RectTransform& silence = ui::makeGroup(*h.hud, "Silenced");
    h.silenced = &silence.gameObject().add<eng::CanvasGroup>();
    h.silenced->alpha = 0;
    h.chain1 = &ui::makeImage(silence.gameObject(), "Chain1", "sprites/hud/silence_chain.svg",
                              Place::centred({0, 0}, {320, 48}))
                    .gameObject();
    h.chain2 = &ui::makeImage(silence.gameObject(), "Chain2", "sprites/hud/silence_chain.svg",
                              Place::centred({0, 0}, {320, 48}))
                    .gameObject();
    h.chain1->setLocalPosition({-135, 142, 0});
    h.chain2->setLocalPosition({164, 125, 0});
    h.poisonDrop = &ui::makeImage(*h.hud, "Poison Drop", "sprites/hud/poison_drop.svg",
                                  Place::at(kTopLeft, {60, -250}, {56, 72}))
                        .gameObject();
    h.poisonDrop->setLocalScale({0, 0, 1});
    h.fenixFeather = &ui::makeImage(*h.hud, "Fenix Feather", "sprites/hud/item_phoenix_feather.svg",
                                    Place::at(kTopLeft, {130, -250}, {72, 72}))
                          .gameObject();
    h.fenixFeather->add<eng::Animator>().graph = featherGraph();
    buildRunItemIcons(*h.hud);
    buildPowerChange(*h.hud);

    // Pause: the button and its menu.
    eng::RectTransform& pauseInterface = ui::makeGroup(root, "Pause Interface");
    h.pauseButton = &ui::makeIconButton(pauseInterface.gameObject(), "Pause Button", "ui/icon_pause.svg",
                                        Place::at(kTopRight, {-80, -70}, {96, 96}));
    h.pauseButton->focusable = false;  // pause has its own key and pad button
    h.pauseMenu = &hiddenPanel(pauseInterface.gameObject(), "Pause Menu");
    ui::makePanel(*h.pauseMenu, "Frame", Place::centred({0, 20}, {900, 820}));
    ui::makeLabel(*h.pauseMenu, "Title", "Paused", Place::centred({0, 330}, {800, 100}), 72).bold = true;
    h.resumeButton = &ui::makeButton(*h.pauseMenu, "Resume", "Resume", Place::centred({0, 180}, {420, 110}));
    ui::makeImage(h.resumeButton->gameObject(), "Icon", "ui/icon_play.svg", Place::at({0, 0.5f}, {14, 6}, {76, 76}));
    const VolumeSliders volumes = buildVolumeSliders(*h.pauseMenu, 40);
    h.musicSlider = volumes.music;
    h.soundSlider = volumes.sound;
    h.pauseMainMenuButton = &ui::makeButton(*h.pauseMenu, "Main Menu", "Main Menu", Place::centred({0, -230}, {420, 110}));

    // The death screen, the end-of-stage curtain and the loading screen cover everything.
    h.deathScreen = &hiddenPanel(root, "Death Screen");
    ui::makeLabel(*h.deathScreen, "Title", "You fell", Place::centred({0, 120}, {900, 120}), 80).bold = true;
    h.deathMainMenuButton = &ui::makeButton(*h.deathScreen, "Main Menu", "Main Menu", Place::centred({0, -80}, {420, 110}));
    // The same curtain and loading screen as every other scene change of the game.
    h.endLevelAnimation = &buildTransitionCurtain(root, "End Level Animation");
    LoadingScreen loading = buildLoadingScreen(root);
    h.loadingScreen = loading.screen;
    h.loadingSlider = loading.slider;
    return h;
}

}  // namespace content
