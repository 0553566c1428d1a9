#include "app/game_loop.hpp"

#include "app/asset_folder.hpp"
#include "content/content.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/app_events.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/device_clock.hpp"
#include "engine/platform/log_file.hpp"
#include "engine/platform/platform.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/render_system.hpp"
#include "game/state/player_settings.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace app {

namespace {

bool startScene(eng::World& world, content::Services& services, const std::string& name) {
    if (name.empty()) return world.scenes().loadNow(content::kFirstScene);
    // Development starts past the intro still play with the player's saved state.
    content::ensureGameState(world, services);
    // A number names a build index.
    char* end = nullptr;
    long index = std::strtol(name.c_str(), &end, 10);
    if (end && *end == '\0' && end != name.c_str()) return world.scenes().loadNow(static_cast<int>(index));
    return world.scenes().loadNow(name);
}

}  // namespace

double advanceFrame(eng::World& world, const FrameInput& input, double realDelta) {
    const double dt = eng::Clock::frameDelta(realDelta);
    const double start = world.clock().realTime();
    if (input.script) input.script->play(start + dt, world.input(), input.locate);
    if (input.recorder) {
        input.recorder->beforeStep(start, dt, world.input().pending(), input.name);
        input.recorder->beforeStep(start, dt, world.input().pendingActions());
    }
    world.frame(dt);
    return dt;
}

double displayFrame(eng::World& world, eng::FramePacer& pacer, const FrameInput& input, double displayDelta) {
    const int steps = pacer.stepsFor(displayDelta);
    auto* renderer = world.system<eng::RenderSystem>();
    const bool drawing = renderer && renderer->drawing();
    if (steps == 0) {
        world.redraw();
        return 0;
    }
    double advanced = 0;
    for (int i = 0; i < steps; ++i) {
        if (drawing) renderer->setDrawing(i + 1 == steps);
        advanced += advanceFrame(world, input, eng::FramePacer::kStep);
    }
    return advanced;
}

int runGame(const Options& commandLine) {
    Options options = commandLine;
    std::optional<eng::InputScript> script;
    // The shift lasts for the process: a run that replays a recording's clock takes it back at its end.
    struct ClockShiftUndo {
        int64_t ticks = 0;
        ~ClockShiftUndo() { eng::shiftDeviceClock(-ticks); }
    } replayedClock;
    if (!options.script.empty()) {
        std::string error;
        script = eng::InputScript::load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "starhollow: --script %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
        // A recording plays again as it was made, unless the command line says otherwise.
        const eng::InputScript::Recorded& was = script->recorded();
        if (!options.seed && was.seed) options.seed = *was.seed;
        if (!options.fixedDt && was.step) options.fixedDt = *was.step;
        if (options.scene.empty() && was.scene) options.scene = *was.scene;
        // Its device clock starts where the recorded one did (the timed reward reads it), for this run only.
        if (was.clockTicks) {
            replayedClock.ticks = *was.clockTicks - eng::utcTicksNow();
            eng::shiftDeviceClock(replayedClock.ticks);
        }
    }
    if (!options.seed) options.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    eng::PlatformOptions po;
    po.headless = options.headless;
    po.wantFramesDrawn = !options.screenshot.empty() || (script && script->takesScreenshots());
    const AssetFolder assets = findAssetFolder(options.assetDir);
    po.assetDir = assets.path;
    po.dataDir = options.dataDir;
    eng::Platform platform(po);
    const eng::DataFolder dataFolder = eng::claimDataFolder(platform.dataDir());
    // Only the copy that holds the folder keeps the log there: a second copy would clobber the first's.
    if (dataFolder.access == eng::Storage::Access::ReadWrite) eng::openLogFileIn(dataFolder.path);
    // After the log file opens, so the one line that explains every missing picture and sound is kept.
    if (!assets.problem.empty()) eng::log::warn(assets.problem);
    // Before the world, so that it outlives every component that saves.
    eng::Storage storage(dataFolder.path, {.access = dataFolder.access});
    // The window opens where the player left it.
    if (platform.hasWindow())
        if (const auto w = game::readSettings(storage).window)
            platform.placeWindow({.x = w->x, .y = w->y, .width = w->width, .height = w->height, .fullscreen = w->fullscreen});

    eng::World world;
    world.random().setSeed(*options.seed);
    content::Services services{platform.renderBackend(), storage, platform.assetDir(), options.headless, options.testFlags};
    content::installEngineLayers(world, services);
    content::registerContent(world, services);
    if (!startScene(world, services, options.scene)) {
        std::fprintf(stderr, "starhollow: no scene named '%s'\n", options.scene.c_str());
        return 2;
    }

    // The game hears the app's trips to the background as the platform reports them, first: what it
    // saves on the way out is among what the next listener writes through.
    int gameListener = 0;
    if (auto* events = world.system<eng::AppEvents>())
        gameListener = platform.addAppEventListener([events](eng::AppEvent e) { events->lifecycle().notify(e); });
    const int saveListener = eng::drainSavesOnBackground(platform.lifecycle(), storage);
    // The OS may give no time after telling the app it goes to the background: the sound stops at once,
    // inside the notice, and comes back with the app.
    int backgroundListener = 0;
    if (auto* audio = world.system<eng::AudioSystem>()) {
        backgroundListener = platform.addAppEventListener([audio](eng::AppEvent e) {
            if (e == eng::AppEvent::Paused) audio->setBackgrounded(true);
            if (e == eng::AppEvent::Resumed) audio->setBackgrounded(false);
        });
    }

    // A headless run that ends on a known frame only needs that frame's picture: the others run undrawn.
    auto* renderer = world.system<eng::RenderSystem>();
    const bool drawLastOnly = options.headless && !options.screenshot.empty() && (options.frames || options.seconds);
    // Likewise a headless script's own screenshots: only the frames they fall on are drawn.
    const bool drawScriptShotsOnly = options.headless && options.screenshot.empty() && script && script->takesScreenshots();
    // And a headless run that keeps no picture draws none: no one would ever see them.
    const bool keepsNoPicture = options.headless && options.screenshot.empty() && !(script && script->takesScreenshots());
    if (renderer && (drawLastOnly || drawScriptShotsOnly || keepsNoPicture)) renderer->setDrawing(false);

    // A script's own steps: the app away and back through the same notices the OS sends, the device clock
    // moved, a picture of the frame the step falls on.
    // The session's input, written as a script that plays it again: touches by the control they land on,
    // the app's trips to the background, the device clock's moves.
    eng::InputRecorder recorder;
    int recordListener = 0;
    auto noteTime = [&world] { return world.clock().realTime() + eng::FramePacer::kStep * 0.5; };
    std::string shotDue;
    if (script) {
        script->onEvent = [&](const eng::InputScript::Step& step) {
            using A = eng::InputScript::Action;
            switch (step.action) {
                case A::Background: platform.lifecycle().notify(eng::AppEvent::Paused); break;
                case A::Foreground: platform.lifecycle().notify(eng::AppEvent::Resumed); break;
                case A::Clock:
                    eng::shiftDeviceClock(static_cast<int64_t>(step.seconds * eng::kTicksPerSecond));
                    if (recorder.isOpen()) {
                        char line[48];
                        std::snprintf(line, sizeof line, "clock %+.0f", step.seconds);
                        recorder.note(noteTime(), line);
                    }
                    eng::log::info("script: the device clock moves by " + std::to_string(step.seconds) + " s");
                    break;
                case A::Screenshot:
                    shotDue = step.target;
                    if (renderer) renderer->setDrawing(true);
                    break;
                default: break;
            }
        };
    }

    FrameInput frameInput{script ? &*script : nullptr, content::controlLocator(world), nullptr, {}};
    if (!options.record.empty()) {
        std::string error;
        const eng::InputRecorder::Header header{*options.seed, options.fixedDt.value_or(eng::FramePacer::kStep),
                                                options.scene, eng::utcTicksNow()};
        if (recorder.open(options.record, header, error)) {
            frameInput.recorder = &recorder;
            frameInput.name = content::controlNamer(world);
            recordListener = platform.addAppEventListener([&](eng::AppEvent e) {
                if (e == eng::AppEvent::Paused) recorder.note(noteTime(), "background");
                if (e == eng::AppEvent::Resumed) recorder.note(noteTime(), "foreground");
            });
        } else {
            eng::log::warn("--record: " + error + "; the session is not recorded");
        }
    }
    int64_t lastWall = eng::utcTicksNow() - eng::deviceClockShift();
    eng::FramePacer pacer;
    double last = eng::monotonicSeconds();
    long long frames = 0;
    double elapsed = 0;  // on the world's clock, like the script: a stall counts as the steps of one clamped frame
    for (;;) {
        if (!platform.pollEvents(world.input())) break;
        double now = eng::monotonicSeconds();
        const double realDelta = options.fixedDt ? *options.fixedDt : now - last;
        if (recorder.isOpen()) {
            // The device's own clock moved (a player setting the date), beyond what the frame took.
            const int64_t wall = eng::utcTicksNow() - eng::deviceClockShift();
            const double jump = static_cast<double>(wall - lastWall) / eng::kTicksPerSecond - (now - last);
            lastWall = wall;
            if (std::abs(jump) > 2.0) {
                char line[48];
                std::snprintf(line, sizeof line, "clock %+.0f", jump);
                recorder.note(noteTime(), line);
            }
        }
        last = now;
        const bool lastFrame = (options.frames && frames + 1 >= *options.frames) ||
                               (options.seconds && elapsed + pacer.stepsIn(realDelta) * eng::FramePacer::kStep + 1e-9 >= *options.seconds);
        if (renderer && drawLastOnly && lastFrame) renderer->setDrawing(true);
        const double advanced = displayFrame(world, pacer, frameInput, realDelta);
        elapsed += advanced;
        // Headless on the real clock nothing paces the loop as a display's refresh does: wait for the next
        // step instead of spinning through frames that hold none.
        if (options.headless && !options.fixedDt && advanced == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        platform.present();
        if (!shotDue.empty()) {
            if (!platform.saveScreenshot(shotDue)) eng::log::warn("script: could not write the screenshot " + shotDue);
            if (renderer && ((drawLastOnly && !lastFrame) || drawScriptShotsOnly)) renderer->setDrawing(false);
            shotDue.clear();
        }
        ++frames;
        if (world.quitRequested()) {
            eng::log::info("The player left the game");
            break;
        }
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && elapsed + 1e-9 >= *options.seconds) break;
    }

    if (recordListener) platform.removeAppEventListener(recordListener);
    recorder.close();
    if (backgroundListener) platform.removeAppEventListener(backgroundListener);
    if (gameListener) platform.removeAppEventListener(gameListener);
    platform.removeAppEventListener(saveListener);
    if (const auto place = platform.windowPlace()) {
        game::SettingsRecord settings = game::readSettings(storage);
        settings.window = game::WindowSettings{place->x, place->y, place->width, place->height, place->fullscreen};
        game::writeSettings(storage, settings);
    }
    storage.drain();
    if (!options.screenshot.empty() && !platform.saveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "starhollow: could not write the screenshot %s\n", options.screenshot.c_str());
        return 1;
    }
    eng::log::info("ran " + std::to_string(frames) + " frames");
    return 0;
}

}  // namespace app
