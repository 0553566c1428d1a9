/*
 * Builds the opening scene: a short clip put together from drawn layers, with subtitles, a skip
 * button and a loading screen on a canvas over it. introClip lists the frames from the far shelves
 * to the title, and addSubtitles times its lines to the same length. buildIntro then gives the
 * video player, the loading screen and the skip caption to one IntroManager, which the skip button
 * calls.
 */
#include "content/scenes/intro.hpp"

#include "content/scenes/bunny_flight.hpp"
#include "content/scenes/scene_change_screens.hpp"
#include "content/state/game_state.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/video/video_player.hpp"
#include "game/flow/intro_manager.hpp"
#include "game/localisation/subtitles.hpp"

#include <cmath>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

constexpr float kClipLength = 5.5f;
constexpr float kBunnySize = 240;

// Makes a backdrop that fades in, grows slightly and drifts sideways for the whole clip. The
// middle key takes its share of the drift by time, so the speed is the same before and after it:
// with -40 over 5.5 seconds, the key at 1.0 stands at about -7.3. `fadeIn` has to lie between 0
// and kClipLength to keep the keys in order.
eng::VideoFrame layer(const char* image, float drift, float fadeIn) {
    eng::VideoFrame f;
    f.image = image;
    f.start = 0;
    f.duration = kClipLength;  // under everything that comes and goes in front of it
    f.keys = {{0, 0, 1.0f, {0, 0}}, {fadeIn, 1, 1.02f, {drift * fadeIn / kClipLength, 0}},
              {kClipLength, 1, 1.1f, {drift, 0}}};
    return f;
}

// Where the bunny is at time t of the clip: in from the left, a dip towards the floor, up to the title.
eng::Vec2 bunnyAt(float t) {
    // x runs from -200 at t = 0 to 2100 at the end of the clip.
    const float x = -200 + 2300 * (t / kClipLength);
    // Smaller y is higher. The slow sine makes the swoop, -30 * t lifts the path over time, and
    // the fast sine adds a flutter of 25 either way. Without the flutter, y is about 597 at t =
    // 2.77, the low point, and 386 at the end, near the title's 300.
    const float y = 560 - 120 * std::sin(t * 1.7f) - 30 * t + 25 * std::sin(t * 11.0f);
    return {x, y};
}

// The clip's story in one breath per line, timed to what it shows: the shelves, the bunny's flight, the title.
void addSubtitles(eng::Object& canvas) {
    eng::Image& band = ui::makeImage(canvas, "Subtitle Band", "", Place::bottom({0, 180}, {1400, 110}));
    band.preserveAspect = false;
    band.color = eng::Color{0.05f, 0.04f, 0.12f, 0.55f};
    band.cornerRadius = 40;
    eng::Text& line = ui::makeLabel(band.gameObject(), "Subtitles", " ", Place::fill(16), 44);
    line.color = eng::Color::hex("#fff7e8");
    auto& subtitles = line.gameObject().add<game::Subtitles>();
    subtitles.SubtitleTextMesh = &line;
    // The initial 0.3 and the three timers add up to 5.5, the clip's length, so a change to
    // kClipLength calls for new timers. Each language's list needs one line per timer.
    subtitles.initialTime = 0.3f;
    subtitles.SubtitleTimers = {1.6f, 1.6f, 2.0f};
    subtitles.English_Subtitles = {"Deep in the Library, the books never sleep...",
                                   "...and one small winged bunny has found the rift between two worlds.",
                                   "Fly, and find the way home."};
    subtitles.Español_Subtitles = {"En lo más hondo de la Biblioteca, los libros nunca duermen...",
                                   "...y un pequeño conejo alado ha encontrado la grieta entre dos mundos.",
                                   "Vuela y encuentra el camino a casa."};
    subtitles.Frances_Subtitles = {"Au fond de la Bibliothèque, les livres ne dorment jamais...",
                                   "...et un petit lapin ailé a trouvé la faille entre deux mondes.",
                                   "Vole, et retrouve le chemin de la maison."};
}

}  // namespace

eng::VideoClip introClip() {
    eng::VideoClip clip;
    clip.length = kClipLength;
    clip.frames.push_back(layer("sprites/library/far_bookshelves.svg", -40, 1.0f));
    clip.frames.push_back(layer("sprites/library/middle_arches.svg", -80, 0.8f));
    // The flight goes into the list between the arches and the candles, which keeps the bunny
    // behind the nearest layer. Its size ignores the time and stays at kBunnySize.
    addBunnyFlight(clip, {.from = 0.4f, .until = kClipLength, .at = bunnyAt, .size = [](float) { return kBunnySize; }});
    clip.frames.push_back(layer("sprites/library/near_candles.svg", -90, 0.6f));
    eng::VideoFrame title;
    title.image = "ui/title_logo.svg";
    title.start = 3.2f;
    // 5.5 - 3.2 leaves 2.3 seconds, so the title stays up to the clip's last moment.
    title.duration = kClipLength - title.start;
    title.position = {960, 300};
    title.size = {1200, 360};
    title.keys = {{0, 0, 0.9f, {0, 40}}, {1.0f, 1, 1, {0, 0}}};
    clip.frames.push_back(std::move(title));
    return clip;
}

void buildIntro(eng::World& world, eng::Storage& storage) {
    addGameState(world.create("GameStats"), storage);
    buildMenuAudio(world, {});  // the menu's music begins under the clip

    eng::Object& screen = world.create("Intro Video");
    auto& video = screen.add<eng::VideoPlayer>();
    video.clip = introClip();
    video.useRealTime = true;
    video.playOnEnable = true;
    video.background = eng::Color::hex("#0d0a1f");

    eng::Object& canvas = ui::makeCanvas(world, "UI", 10);
    eng::Button& skip = ui::makeButton(canvas, "Skip", "Skip", Place::at({1, 0}, {-60, 60}, {300, 100}));
    addSubtitles(canvas);
    // Made last on the canvas, so it lies over the skip button and the subtitles.
    LoadingScreen loading = buildLoadingScreen(canvas);

    auto& intro = world.create("IntroManager").add<game::IntroManager>();
    // The one player fills both of the manager's video fields.
    intro.video1 = &video;
    intro.myVideoPlayer = &video;
    intro.loadingScreen = loading.screen;
    intro.loadSlider = loading.slider;
    intro.SkipText = eng::ui::captionOf(skip);
    eng::Ref<game::IntroManager> introRef(&intro);
    skip.onClick.addListener([introRef] {
        if (introRef) introRef->LoadMenu();
    });
}

}  // namespace content
