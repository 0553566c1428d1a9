#include "content/scenes/store.hpp"

#include "content/scenes/scene_change_screens.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/flow/level_loader_store.hpp"
#include "game/localisation/language_manager_store.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

const eng::Color kCold{0.62f, 0.72f, 1.0f, 1};
const eng::Color kGold = eng::Color::hex("#ffe08a");

}  // namespace

void buildStore(eng::World& world) {
    game::AudioManager& audio = buildMenuAudio(world, {"TransitionSound", "UIClick"});
    auto& language = world.create("LanguageManager").add<game::LanguageManagerStore>();

    eng::Object& canvas = ui::makeCanvas(world, "UI", 10);
    buildMenuBackdrop(canvas, kCold);
    eng::Object& store = ui::makeGroup(canvas, "Store").gameObject();

    // The next stage, on a card in the middle of the screen.
    eng::Image& card = ui::makePanel(store, "Next Stage", Place::centred({0, 60}, {760, 560}));
    eng::Object& cardObject = card.gameObject();
    eng::Text& levelName = ui::makeLabel(cardObject, "Level Name", "", Place::top({0, -50}, {660, 100}), 64);
    levelName.bold = true;
    levelName.color = kGold;
    eng::Image& badge = ui::makeImage(cardObject, "LevelCountNumber", "", Place::centred({0, -40}, {220, 220}));
    badge.color = eng::Color::hex("#7b4bd1");
    badge.cornerRadius = 110;
    badge.outlineWidth = 8;
    badge.outlineColor = kGold;
    eng::Text& number = ui::makeLabel(badge.gameObject(), "Number", "1", Place::fill(), 120);
    number.bold = true;
    eng::Image& boss = ui::makeImage(cardObject, "BossLevelImage", "ui/boss_stage.svg", Place::centred({0, -40}, {260, 260}));
    boss.preserveAspect = true;
    addPulse(boss.gameObject(), 1.06f, 1.6f);
    boss.gameObject().setActive(false);
    // The winged bunny waits at the card's side for the way on.
    eng::Image& bunny = ui::makeImage(store, "Bunny", "sprites/character/flap_up.svg", Place::centred({-560, 0}, {260, 260}));
    addBob(bunny.gameObject(), 20, 1.6f);

    eng::Ref<game::AudioManager> audioRef(&audio);
    auto click = [audioRef] {
        if (audioRef) audioRef->Play("UIClick");
    };
    eng::Button& next = ui::makeButton(store, "Continue", "Continue", Place::at({1, 0}, {-80, 70}, {460, 130}));
    eng::Button& menu = ui::makeButton(store, "Main Menu", "Main Menu", Place::at({0, 0}, {80, 70}, {460, 130}));
    next.onClick.addListener(click);
    menu.onClick.addListener(click);
    language.ContinueButton = ui::captionOf(next);
    language.MainMenuButton = ui::captionOf(menu);

    eng::Object& curtain = buildTransitionCurtain(canvas);
    LoadingScreen loading = buildLoadingScreen(canvas);

    auto& loader = world.create("LevelLoader").add<game::LevelLoaderStore>();
    loader.transitiontime = 0.8f;
    loader.loadingScreen = loading.screen;
    loader.slider = loading.slider;
    loader.LevelCountNumber = &badge.gameObject();
    loader.BossLevelImage = &boss.gameObject();
    loader.myLanguageManagerS = &language;
    loader.LevelName = &levelName;
    loader.transition = &curtain;
    eng::Ref<game::LevelLoaderStore> loaderRef(&loader);
    next.onClick.addListener([loaderRef] {
        if (loaderRef) loaderRef->ContinueButton();
    });
    menu.onClick.addListener([loaderRef] {
        if (loaderRef) loaderRef->GoToMainMenu();
    });
}

}  // namespace content
