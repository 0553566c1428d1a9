/*
 * Builds the whole credits scene and then hands it to two managers. The outro is a clip of timed
 * pictures on a video player; the pages are groups of labels on a canvas and start switched off.
 * The language manager receives the labels whose words depend on the language, and the credits
 * manager receives the video, the pages, the fade, the loading screen and the times. Objects are
 * made before the managers because these are given pointers to them, and the order of creation on
 * the canvas decides what covers what.
 */
#include "content/scenes/credits.hpp"

#include "content/scenes/bunny_flight.hpp"
#include "content/scenes/scene_change_screens.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/video/video_player.hpp"
#include "game/localisation/language_manager_credits.hpp"
#include "game/menu/credits_manager.hpp"
#include "game/state/game_stats.hpp"

#include <cmath>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

const eng::Color kHeading = eng::Color::hex("#ffe08a");
const eng::Color kBody = eng::Color::hex("#fff7e8");
const eng::Color kSoft = eng::Color::hex("#e9dcff");

// Leaves position and size at the VideoFrame defaults, unlike the title and the bunny, which set
// their own. Key times count from the frame's own start, not from the start of the clip.
eng::VideoFrame still(const char* image, float start, float duration, std::vector<eng::VideoKey> keys) {
    eng::VideoFrame f;
    f.image = image;
    f.start = start;
    f.duration = duration;
    f.keys = std::move(keys);
    return f;
}

// The bunny's way home: from the tower's foot up and away to the left, shrinking into the dawn.
eng::Vec2 flightAt(float t) { return {1500 - 230 * t, 700 - 70 * t - 18 * std::sin(t * 9.0f)}; }

// The height y is measured from the middle of the page, and the box grows with the font: size 64
// gives a box about 102 high. The label is returned so that the caller can pass it to the language
// manager.
eng::Text& line(eng::Object& page, const std::string& name, const std::string& text, float y, int size,
               eng::Color colour, bool bold = false) {
    eng::Text& t = ui::makeLabel(page, name, text, Place::centred({0, y}, {1500, float(size) * 1.6f}), size);
    t.color = colour;
    t.bold = bold;
    return t;
}

// A page starts switched off, so it does not show over the video; the credits manager gets the
// page object to turn it on.
eng::Object& page(eng::Object& canvas, const char* name) {
    eng::Object& p = ui::makeGroup(canvas, name).gameObject();
    p.setActive(false);
    return p;
}

}  // namespace

// Pictures that overlap in time rely on their order in the list: the towers come first, then the
// bunny, and the white after them so that it can hide them at the start.
eng::VideoClip outroClip() {
    eng::VideoClip clip;
    clip.length = kOutroSeconds;
    // The tower in the first light: the sky brightens under the white the fight ended in.
    clip.frames.push_back(still("sprites/final_battle/tower_far.svg", 0, kOutroSeconds,
                                {{0, 1, 1.12f, {0, 0}}, {kOutroSeconds, 1, 1.0f, {60, 0}}}));
    // The near tower shifts by 140 while the far one shifts by 60, and it also shrinks a little
    // more, which gives the still pictures depth.
    clip.frames.push_back(still("sprites/final_battle/tower_near.svg", 0, kOutroSeconds,
                                {{0, 1, 1.15f, {0, 20}}, {kOutroSeconds, 1, 1.0f, {140, 0}}}));
    // Strokes start between 0.8 and about 6.4 seconds, so the last one ends before the clip's 7
    // seconds do. The side shrinks from about 202 to about 79 in that time; the formula would
    // reach zero at 10 seconds, so a much longer outro needs another one.
    addBunnyFlight(clip, {.from = 0.8f, .until = kOutroSeconds - 0.6f, .at = flightAt,
                          .size = [](float t) { return 220 - 22 * t; }});
    // It opens white, as the battle left the screen, and the dawn comes through.
    clip.frames.push_back(still("sprites/final_battle/white.svg", 0, 1.4f, {{0, 1, 1, {0, 0}}, {1.4f, 0, 1, {0, 0}}}));
    // The title starts at 4.2 and lasts 2.8 seconds, up to the clip's end. Its keys run from its
    // own start, so it is fully there at 5.2.
    eng::VideoFrame title;
    title.image = "ui/title_logo.svg";
    title.start = 4.2f;
    title.duration = kOutroSeconds - title.start;
    title.position = {960, 260};
    title.size = {1000, 300};
    title.keys = {{0, 0, 0.9f, {0, 30}}, {1.0f, 1, 1, {0, 0}}};
    clip.frames.push_back(std::move(title));
    return clip;
}

void buildCredits(eng::World& world) {
    buildMenuAudio(world, {});

    eng::Object& screen = world.create("Outro Video");
    auto& video = screen.add<eng::VideoPlayer>();
    video.clip = outroClip();
    video.playOnEnable = true;
    video.background = eng::Color::hex("#fffbe6");

    eng::Object& canvas = ui::makeCanvas(world, "UI", 10);
    ui::makeImage(canvas, "Backdrop", "sprites/final_battle/credits_backdrop.svg", Place::fill());

    // --- the team ---
    eng::Object& team = page(canvas, "Credits 1");
    ui::makeImage(team, "Title", "ui/title_logo.svg", Place::top({0, -40}, {760, 228}));
    auto& teamHeading = line(team, "Team", "Team", 190, 64, kHeading, true);
    line(team, "Member One", "Wren Halloway", 60, 48, kBody, true);
    // Names are fixed text, but the role lines start empty and are passed to the language manager
    // further down.
    auto& memberOne = line(team, "Member One Role", "", 0, 34, kSoft);
    line(team, "Member Two", "Juno Marsh", -90, 48, kBody, true);
    auto& memberTwo = line(team, "Member Two Role", "", -150, 34, kSoft);
    line(team, "Member Three", "Tobias Reed", -240, 48, kBody, true);
    auto& memberThree = line(team, "Member Three Role", "", -300, 34, kSoft);

    // --- music and sounds ---
    eng::Object& sound = page(canvas, "Credits 2");
    auto& musicHeading = line(sound, "Music", "Music", 250, 64, kHeading, true);
    line(sound, "Music By", "Juno Marsh", 170, 44, kBody);
    line(sound, "Music Pieces", "Library Waltz  ·  Dungeon March  ·  Tower of Dusk", 110, 32, kSoft);
    auto& sfxHeading = line(sound, "SFX", "SFX", -10, 64, kHeading, true);
    line(sound, "SFX By", "Wren Halloway", -90, 44, kBody);
    auto& additional = line(sound, "Additional Effects", "", -160, 32, kSoft);

    // --- thanks ---
    eng::Object& thanks = page(canvas, "Credits 3");
    auto& thanksHeading = line(thanks, "Special Thanks", "Special Thanks", 220, 64, kHeading, true);
    line(thanks, "Thanks Players", "Everyone who flew through the Library and out of the tower", 120, 38, kBody);
    line(thanks, "Thanks Testers", "Our families, friends and first testers", 60, 38, kBody);
    ui::makeImage(thanks, "Bunny", "sprites/character/flap_up.svg", Place::centred({0, -130}, {220, 220}));
    line(thanks, "Thank You", "Thank you for playing!", -300, 56, kHeading, true);

    // In the player's language, as the intro's skip button is.
    constexpr const char* kSkipWords[] = {"Skip", "Saltar", "Sauter"};
    // A missing GameStats or a number outside 0 to 2 falls back to English: 1 gives "Saltar", 5
    // gives "Skip".
    const int selected = game::GameStats::stats ? game::GameStats::stats->LanguageSelect : 0;
    const char* skipWord = selected >= 0 && selected < 3 ? kSkipWords[selected] : kSkipWords[0];
    eng::Button& skip = ui::makeButton(canvas, "Skip", skipWord, Place::at({1, 0}, {-60, 60}, {300, 100}));

    // Over the pages and under the loading screen.
    eng::Object& black = ui::makeGroup(canvas, "Fade To Black").gameObject();
    // The black lies over the skip button, so it starts transparent and lets clicks through;
    // otherwise the button below could not be pressed.
    auto& fade = black.add<eng::CanvasGroup>();
    fade.alpha = 0;
    fade.blocksRaycasts = false;
    ui::makeImage(black, "Black", "sprites/final_battle/black.svg", Place::fill());
    LoadingScreen loading = buildLoadingScreen(canvas);

    auto& language = world.create("LanguageManagerCredits").add<game::LanguageManagerCredits>();
    language.TeamText = &teamHeading;
    language.MusicText = &musicHeading;
    language.SFXText = &sfxHeading;
    language.SpecialThanksText = &thanksHeading;
    language.MemberOneText = &memberOne;
    language.MemberTwoText = &memberTwo;
    language.MemberThreeText = &memberThree;
    language.AditionalEfectsText = &additional;

    auto& credits = world.create("CreditsManager").add<game::CreditsManager>();
    credits.video1 = &video;
    credits.FadeToBlack = &fade;
    credits.Credits_1 = &team;
    credits.Credits_2 = &sound;
    credits.Credits_3 = &thanks;
    // Times come from the header's constants, which also make up kCreditsSeconds: 7 + 6.4 + 2.4 +
    // 16 = 31.8 seconds. Writing a different number here would make that total wrong.
    credits.Credits1Time = kCreditsPageSeconds[0];
    credits.Credits2Time = kCreditsPageSeconds[1];
    credits.Credits3Time = kCreditsPageSeconds[2];
    credits.transitiontime = kCreditsFadeSeconds;
    credits.loadingScreen = loading.screen;
    credits.slider = loading.slider;
    eng::Ref<game::CreditsManager> creditsRef(&credits);
    skip.onClick.addListener([creditsRef] {
        if (creditsRef) creditsRef->Skip();
    });
}

}  // namespace content
