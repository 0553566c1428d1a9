/*
 * Builds the parts that scenes share: a painted backdrop, a curtain of two doors, a loading screen
 * and the sound list. Curtain and loading screen are built complete and then switched off, for a
 * scene loader to switch on. The movement comes from animation graphs of a single state, run in
 * unscaled time so that they keep going while game time stands still.
 */
#include "content/scenes/scene_change_screens.hpp"

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"

#include <algorithm>
#include <memory>
#include <string_view>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

constexpr float kDoorWidth = 980;  // a little over half the canvas: the doors overlap where they meet
constexpr float kDoorCloseSeconds = 0.55f;
const eng::Color kDoorNight = eng::Color::hex("#0d0a1f");

// The door comes in from beyond its edge of the screen, fast at first and settling as it shuts.
std::shared_ptr<const eng::AnimationGraph> doorGraph(float from) {
    // Covers 92% of the way in the first 60% of the time: from -980 the door is at -78.4 after
    // 0.33 s and at 0 after 0.55 s.
    auto close = eng::ClipBuilder("Close", kDoorCloseSeconds)
                     .positionX({{0, from}, {kDoorCloseSeconds * 0.6f, from * 0.08f}, {kDoorCloseSeconds, 0}})
                     .build();
    return eng::GraphBuilder().state("Close", close).build();
}

eng::Object& door(eng::Object& parent, const char* name, const char* sprite, float side) {
    // Anchored at its own edge of the screen; shut at x = 0, open one door's width further out.
    const eng::Vec2 anchor{side < 0 ? 0.0f : 1.0f, 0.5f};
    eng::Image& image = ui::makeImage(parent, name, sprite, Place::at(anchor, {0, 0}, {kDoorWidth, 1080}), true);
    eng::Object& o = image.gameObject();
    // Starts just outside the screen, at -980 for the left door and 980 for the right. This equals
    // the clip's first key, so the door does not jump when it is switched on.
    o.setLocalPosition({side * kDoorWidth, 0, 0});
    auto& animator = o.add<eng::Animator>();
    animator.updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    // Made at the first call and shared by the doors of later curtains too; the graphs are const,
    // so animators can share them.
    static const auto left = doorGraph(-kDoorWidth), right = doorGraph(kDoorWidth);
    animator.graph = side < 0 ? left : right;
    return o;
}

}  // namespace

void buildMenuBackdrop(eng::Object& canvas, eng::Color tint) {
    // The plain night colour goes in first, so it lies behind the painted layers. The tint is for
    // the layers only.
    ui::makeImage(canvas, "Backdrop", "", Place::fill()).color = kDoorNight;
    for (const char* layer : {"sprites/library/far_bookshelves.svg", "sprites/library/middle_arches.svg",
                              "sprites/library/near_candles.svg"}) {
        ui::makeImage(canvas, "Backdrop Layer", layer, Place::fill()).color = tint;
    }
}

eng::Object& buildTransitionCurtain(eng::Object& canvas, const std::string& name) {
    eng::RectTransform& group = ui::makeGroup(canvas, name);
    eng::Object& o = group.gameObject();
    door(o, "Left Door", "ui/curtain_left.svg", -1);
    door(o, "Right Door", "ui/curtain_right.svg", 1);
    o.setActive(false);
    return o;
}

LoadingScreen buildLoadingScreen(eng::Object& canvas) {
    LoadingScreen l;
    eng::Image& panel = ui::makeImage(canvas, "Loading Screen", "sprites/library/far_bookshelves.svg", Place::fill(), true);
    panel.color = eng::Color{0.35f, 0.32f, 0.55f, 1};  // the shelves in the dark, behind the gauge
    eng::Object& screen = panel.gameObject();
    ui::makeImage(screen, "Shade", "", Place::fill()).color = eng::Color{kDoorNight.r, kDoorNight.g, kDoorNight.b, 0.55f};
    ui::makeImage(screen, "Logo", "ui/title_logo.svg", Place::centred({0, 200}, {900, 270}));
    eng::Slider& bar = ui::makeBar(screen, "Loading Slider", Place::centred({0, -140}, {1000, 40}));
    // The bunny is a child of the fill, anchored to its right end, so it rides along as the gauge
    // grows without code to move it. If the bar has no such child, the screen just goes without a
    // bunny.
    if (eng::Object* fill = bar.gameObject().findChild("Fill Area/Fill")) {
        eng::Image& bunny = ui::makeImage(*fill, "Bunny", "sprites/character/flap_up.svg",
                                          Place::at({1, 0.5f}, {0, 70}, {120, 120}));
        addBob(bunny.gameObject(), 14, 0.5f);
    }
    screen.setActive(false);
    l.screen = &screen;
    l.slider = &bar;
    return l;
}

namespace {
// Compared by exact name with the sounds given to buildSceneAudio; a name that is not here gets
// loop = false.
constexpr std::string_view kLoopingSounds[] = {"LaserLoopSFX", "CP_PosionLoop"};
}  // namespace

game::AudioManager& buildSceneAudio(eng::World& world, const std::string& musicFile, std::span<const char* const> sounds) {
    auto& audio = world.create("AudioManager").add<game::AudioManager>();
    auto* system = world.system<eng::AudioSystem>();
    auto clip = [&](const std::string& file) {
        // Without an audio system the clip is null, yet the sound still gets its entry, so the
        // list has the same names either way.
        return system ? system->clips().load("sounds/" + file + ".wav") : nullptr;
    };
    game::Sound music;
    music.name = std::string(game::AudioManager::kMusic);
    music.audioOutputMixer = eng::AudioGroup::Music;
    music.clip = clip(musicFile);
    music.loop = true;
    music.volume = 0.6f;
    audio.sounds.push_back(std::move(music));
    for (const char* name : sounds) {
        game::Sound s;
        s.name = name;
        s.clip = clip(name);
        // Clips made to loop seamlessly play on until they are stopped (a beam's hum).
        s.loop = std::find(std::begin(kLoopingSounds), std::end(kLoopingSounds), std::string_view(name)) !=
                 std::end(kLoopingSounds);
        audio.sounds.push_back(std::move(s));
    }
    return audio;
}

namespace {

// The graph has one state and no transition out of it. Whether the motion repeats depends on the
// clip's own loop(), which both callers set.
void playForever(eng::Object& o, std::shared_ptr<const eng::AnimationClip> clip) {
    auto& animator = o.add<eng::Animator>();
    animator.updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    animator.graph = eng::GraphBuilder().state(clip->name, clip).build();
}

}  // namespace

void addBob(eng::Object& o, float height, float period) {
    // The rest height is read once and written into the clip as absolute positions, so the object
    // must be in its place before this call. With height 14 and period 0.5, it peaks 14 above rest
    // at 0.25 s.
    const float rest = o.localPosition().y;
    playForever(o, eng::ClipBuilder("Bob", period)
                       .loop()
                       .positionY({{0, rest}, {period * 0.5f, rest + height}, {period, rest}})
                       .build());
}

// The keys are absolute scales that start and end at 1, so the loop has no jump and an object's
// own different scale would be overwritten.
void addPulse(eng::Object& o, float scale, float period) {
    playForever(o, eng::ClipBuilder("Pulse", period)
                       .loop()
                       .scale({{0, {1, 1, 1}}, {period * 0.5f, {scale, scale, 1}}, {period, {1, 1, 1}}})
                       .build());
}

}  // namespace content
