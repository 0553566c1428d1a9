/*
 * Assembles the main menu scene: backdrop, logo, buttons, pages, options, language prompt, and the
 * loader that leaves for a run. Most pieces come from other builders, and this code decides their
 * order and connects them. The order matters twice: later children of the canvas lie over earlier
 * ones, and some steps look up or link to what earlier steps made. The managers are therefore
 * created early and have their fields filled once the widgets exist, and the listeners reach them
 * through refs.
 */
#include "content/scenes/main_menu.hpp"

#include "content/menu/achievements_page.hpp"
#include "content/menu/main_menu_texts.hpp"
#include "content/menu/skin_page.hpp"
#include "content/scenes/crystal_reward.hpp"
#include "content/scenes/crystal_store.hpp"
#include "content/scenes/how_to_play.hpp"
#include "content/scenes/language_prompt.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "content/scenes/main_menu_back.hpp"
#include "content/scenes/main_menu_options.hpp"
#include "content/scenes/player_options.hpp"
#include "content/scenes/quit_question.hpp"
#include "content/scenes/scene_change_screens.hpp"
#include "content/scenes/settings_panel.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/back_navigation.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/flow/level_loader_main_menu.hpp"
#include "game/localisation/language_labels.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/menu_game_manager.hpp"
#include "game/menu/power_menu.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

const eng::Color kWarm{1.0f, 0.86f, 0.7f, 1};
const eng::Color kGlow{1.0f, 0.88f, 0.54f, 0.35f};
constexpr eng::Vec2 kBigButton{520, 140};

// The name serves as both the object's name and its first caption. Paths such as "UI/Main
// Menu/Start" depend on it, so renaming a button breaks lookups as well as changing the text.
eng::Button& menuButton(eng::Object& parent, const char* name, eng::Vec2 at, eng::Ref<game::AudioManager> audio) {
    eng::Button& b = ui::makeButton(parent, name, name, Place::centred(at, kBigButton));
    if (eng::Text* caption = ui::captionOf(b)) caption->fontSize = 48;
    b.onClick.addListener([audio] {
        if (audio) audio->Play("UIClick");
    });
    return b;
}

// The menu's labels follow the saved language; the options' drop-down and the first-start prompt change it.
eng::Button& sideButton(eng::Object& parent, const char* name, eng::Vec2 at, eng::Ref<game::AudioManager> audio) {
    // A smaller sibling of menuButton, 460 by 130 with a 44 caption, for the buttons beside the
    // main column.
    eng::Button& b = ui::makeButton(parent, name, name, Place::centred(at, {460, 130}));
    if (eng::Text* caption = ui::captionOf(b)) caption->fontSize = 44;
    addClick(b, audio);
    return b;
}

// Gives the language manager the captions it has to translate, then connects the controls that
// change the language. The widgets must all be built by now: the drop-down and the prompt's
// buttons are used without a null check.
void wireLanguageManager(game::LanguageManager& language, eng::Button& start, eng::Button& resume, eng::Button& newRun,
                         const MenuOptions& options, const LanguageChoice& choice, const LanguagePrompt& prompt,
                         const VolumeSliders& volumes, game::MenuGameManager& menu) {
    language.StartButton = ui::captionOf(start);
    language.ContinueButton = ui::captionOf(resume);
    language.NewRunButton = ui::captionOf(newRun);
    language.OptionsTitle = options.title;
    language.BackButton1 = options.backCaption;
    language.LanguageText = choice.caption;
    language.LanguageDropdown = choice.dropdown;
    language.MusicText = volumes.musicLabel;
    language.SoundText = volumes.soundLabel;
    eng::Ref<game::LanguageManager> languageRef(&language);
    // The drop-down's index goes to SetLanguage unchanged, so its options have to stand in the
    // same order as the prompt's buttons: 0 English, 1 Español, 2 Français.
    choice.dropdown->onValueChanged.addListener([languageRef](int chosen) {
        if (languageRef) languageRef->SetLanguage(chosen);
    });

    language.InitialSelectLanguageTitle = prompt.title;
    language.ConfirmButton = ui::captionOf(*prompt.confirm);
    // `i` is captured by value, so each listener keeps its own number after the loop ends: Español
    // calls SetLanguage(1).
    for (int i = 0; i < static_cast<int>(prompt.languages.size()); ++i)
        prompt.languages[i]->onClick.addListener([languageRef, i] {
            if (languageRef) languageRef->SetLanguage(i);
        });
    eng::Ref<game::MenuGameManager> menuRef(&menu);
    // The language is confirmed before the prompt is closed. Choosing a language by itself doesn't
    // close the prompt; that takes this button.
    prompt.confirm->onClick.addListener([languageRef, menuRef] {
        if (languageRef) languageRef->ConfirmLanguage();
        if (menuRef) menuRef->closelanguageSelect();
    });
}

}  // namespace

void buildMainMenu(eng::World& world) {
    game::AudioManager& audio = buildMenuAudio(world, {"TransitionSound", "UIClick"});

    eng::Object& canvas = ui::makeCanvas(world, "UI", 10);
    auto& back = world.create("Back Navigation").add<eng::BackNavigation>();
    auto& labels = world.create("Language Labels").add<game::LanguageLabels>();
    buildMenuBackdrop(canvas, kWarm);
    // The menu's decoration slides away with it when the crystal store comes in.
    eng::Object& decor = ui::makeGroup(canvas, "Decor").gameObject();
    eng::Image& logo = ui::makeImage(decor, "Title", "ui/title_logo.svg", Place::top({0, -60}, {1100, 330}));
    addBob(logo.gameObject(), 10, 4.0f);
    // The hero, resting on a current of air beside the buttons.
    eng::Image& bunny = ui::makeImage(decor, "Bunny", "sprites/character/flap_up.svg", Place::centred({-560, -170}, {300, 300}));
    addBob(bunny.gameObject(), 24, 1.6f);

    // Objects start in the order they are made: the menu manager before the language table, whose start
    // marks the saved language as chosen. Both come before the pages, which link their labels into them.
    auto& menu = world.create("MenuGameManager").add<game::MenuGameManager>();
    auto& language = world.create("LanguageManager").add<game::LanguageManager>();
    authorMainMenuTexts(language);

    eng::RectTransform& buttons = ui::makeGroup(canvas, "Main Menu");
    eng::Object& group = buttons.gameObject();
    // The start button's halo pulses until the run begins.
    eng::Image& halo = ui::makeImage(group, "Start Glow", "", Place::centred({0, -150}, {kBigButton.x + 60, kBigButton.y + 50}));
    // The halo measures 580 by 190 around a button of 520 by 140, so it reaches 30 past each side
    // and 25 past the top and bottom.
    halo.color = kGlow;
    halo.cornerRadius = 60;
    addPulse(halo.gameObject(), 1.08f, 1.4f);
    // Start and continue take turns in the same place, under the halo.
    eng::Button& start = menuButton(group, "Start", {0, -150}, &audio);
    eng::Button& resume = menuButton(group, "Continue", {0, -150}, &audio);
    eng::Button& newRun = menuButton(group, "New Run", {0, -320}, &audio);

    eng::Button& storeButton = sideButton(group, "Store", {620, -70}, &audio);
    // The timed reward: the button shows the time left, and opens the crystal offer once it has run out.
    eng::Button& getCrystals = sideButton(group, "Get Crystals", {620, -250}, &audio);

    // The store gets both groups it has to move aside. The object it returns is used by the store
    // button and again by buildSkinPage, so the store has to be built before the skins page.
    game::PowerMEnu& crystalStore = buildCrystalStore(world, canvas, {&decor, &group}, language, &audio);
    eng::Ref<game::PowerMEnu> storeRef(&crystalStore);
    language.StoreButton = ui::captionOf(storeButton);
    storeButton.onClick.addListener([storeRef] {
        if (storeRef) storeRef->PowerMenu();
    });
    // The crystals held, over every page.
    eng::Image& counterFrame = ui::makePanel(canvas, "Crystal Counter", Place::at({1, 1}, {-40, -40}, {290, 100}));
    // The pivot moves to the same corner the panel is anchored to. The offset of -40 then runs
    // from corner to corner, and the panel extends left and down from there.
    counterFrame.gameObject().get<eng::RectTransform>()->pivot = {1, 1};
    eng::Text& counter = makeCrystalPrice(counterFrame.gameObject(), "Crystals", Place::fill(14), 48);
    buildCrystalReward(world, canvas, getCrystals, language, &audio);
    eng::Button& howToPlay = sideButton(group, "How to play", {-600, -420}, &audio);
    buildHowToPlay(canvas, howToPlay, language, &audio);
    // Has to follow buildHowToPlay, whose frame it looks up; called earlier, it would return
    // without adding a line.
    addControlsLines(canvas, labels);
    eng::Button& skinsButton = sideButton(group, "Skins", {620, 110}, &audio);
    buildSkinPage(world, canvas, skinsButton, crystalStore, language, &audio);
    eng::Button& achievementsButton = menuButton(group, "Achievements", {0, -465}, &audio);
    // The smaller size keeps this button clear of New Run above it. New Run ends at -320 - 70 =
    // -390, and this one starts at -465 + 55 = -410, a gap of 20. At menuButton's full height the
    // gap would be 5.
    achievementsButton.gameObject().get<eng::RectTransform>()->sizeDelta = {460, 110};
    if (eng::Text* caption = ui::captionOf(achievementsButton)) caption->fontSize = 40;
    buildAchievementsPage(canvas, achievementsButton, language, &audio);

    MenuOptions options = buildMenuOptions(canvas, group, &audio);
    // The next rows are all built into the panel that buildMenuOptions returned, so the options
    // have to come first.
    const VolumeSliders volumes = addVolumeSettings(canvas, options);
    const LanguageChoice choice = buildLanguageChoice(*options.panel);
    addPlayerOptions(options, labels, &audio);
    // Made after the pages and the options, so the prompt covers them while it is shown.
    const LanguagePrompt prompt = buildLanguagePrompt(canvas, &audio);
    // The manager was created before the prompt and the counter existed, so its pointers are
    // filled in only now.
    menu.InitialSelectLanguage = prompt.panel;
    menu.Crystalcounter = &counter;
    wireLanguageManager(language, start, resume, newRun, options, choice, prompt, volumes, menu);
    buildQuitQuestion(canvas, back, labels, &audio);
    // This walks the canvas's children and looks pages up by path, so it must run after the
    // windows and pages are built. A window added below this call would not be found.
    wireMainMenuBack(world, canvas, back);


    // The curtain and then the loading screen are made last, so they lie over the whole menu,
    // windows included.
    eng::Object& curtain = buildTransitionCurtain(canvas);
    LoadingScreen loading = buildLoadingScreen(canvas);

    auto& loader = world.create("LevelLoader").add<game::LevelLoaderMainMenu>();
    loader.loadingScreen = loading.screen;
    loader.slider = loading.slider;
    loader.transition = &curtain;
    loader.transitiontime = 0.8f;
    loader.playbuttontransition = &halo.gameObject();
    // Start and Continue occupy exactly the same place, so only one of them should be active at a
    // time. The loader gets both objects, and New Run with them.
    loader.StartButton = &start.gameObject();
    loader.NewRunButton = &newRun.gameObject();
    loader.ContinueRunButton = &resume.gameObject();
    eng::Ref<game::LevelLoaderMainMenu> loaderRef(&loader);
    // Start and New Run share this listener and both call LoadLevel. Only Continue takes the other
    // way, through LoadSavedLevel.
    auto newRunOrStart = [loaderRef] {
        if (loaderRef) loaderRef->LoadLevel();
    };
    start.onClick.addListener(newRunOrStart);
    newRun.onClick.addListener(newRunOrStart);
    resume.onClick.addListener([loaderRef] {
        if (loaderRef) loaderRef->LoadSavedLevel();
    });
}

}  // namespace content
