#pragma once
// The device under the game: the window (or none), the renderer, input, the app's life cycle and its
// data folder. One per run; it never fails to start: a missing video device or renderer is one log
// line and the game runs headless.
//
// Canvas and letterbox: the game draws on a 1920x1080 landscape reference canvas. The window may have
// any size and pixel density; the canvas is fitted uniformly to the largest size that fits, centred,
// with black bars on the two sides that are left over (SDL_RenderSetLogicalSize, set once at start),
// and drawn at that size in the screen's own pixels (see sdl_render_backend.hpp). Touch and mouse
// positions reach the game in reference pixels; a press on a bar lands on the nearest canvas edge.
//
// Also here: the device clocks (device_clock.hpp) and the system language (system_language.hpp).
//
//   eng::Platform platform({.headless = h, .wantFramesDrawn = !shot.empty(), .dataDir = dir});
//   world.emplaceSystem<eng::RenderSystem>(platform.renderBackend());
//   for (double last = eng::monotonicSeconds(); platform.pollEvents(world.input());) {
//       const double now = eng::monotonicSeconds();
//       world.frame(now - last);   // or the fixed step of a deterministic run
//       last = now;
//       platform.present();
//   }
//   if (!shot.empty()) platform.saveScreenshot(shot);

#include "engine/core/input.hpp"
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/device_clock.hpp"
#include "engine/platform/pointer_translator.hpp"
#include "engine/platform/system_language.hpp"
#include "engine/render/render_backend.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace eng {

class SdlRenderBackend;
class NullRenderBackend;

struct PlatformOptions {
    bool headless = false;         // no window and no sound device; the same game
    bool wantFramesDrawn = false;  // headless only: draw every frame on a software canvas (screenshots)
    std::string assetDir = "";     // sprites and fonts; empty = $STARHOLLOW_ASSET_DIR, else "assets"
    std::string dataDir = "";      // replaces the OS app folder (--data-dir)
    int windowWidth = 1280;        // first window size, in screen points
    int windowHeight = 720;
    std::string title = "Starhollow";
};

// Where the window is on the desktop and how big, in screen points, and whether it fills the screen.
struct WindowPlace {
    int x = 0, y = 0;
    int width = 1280, height = 720;
    bool fullscreen = false;
};

class Platform {
public:
    explicit Platform(const PlatformOptions& options = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // True when asked, and when no window could be made.
    bool headless() const { return window_ == nullptr; }
    bool hasWindow() const { return window_ != nullptr; }
    // Frames are drawn for real (a window, or the headless software canvas).
    bool drawsFrames() const;
    RenderBackend& renderBackend();
    // The SDL backend when frames are drawn, else nullptr.
    SdlRenderBackend* sdlBackend() { return sdl_.get(); }
    SDL_Window* window() const { return window_; }

    // Moves the OS's events since the last call into input as pointer events and actions. False once
    // the window was closed: the loop should end. Escape and the phone's back key are the game's
    // (a "back" action); F11 and Alt+Enter switch full screen here.
    bool pollEvents(Input& input);

    // The window's place now (the one it had before going full screen, while it is), or nothing
    // without a window.
    std::optional<WindowPlace> windowPlace() const;
    // Puts the window back where a previous run left it; a place off every display is moved onto the
    // first one, a size below the smallest usable one is raised to it.
    void placeWindow(const WindowPlace& place);
    void setFullscreen(bool on);
    bool fullscreen() const;
    static constexpr int kMinWindowWidth = 480, kMinWindowHeight = 270;
    // Shows the frame drawn since the last call (keeps it for screenshots when headless). While the app
    // is paused nothing is drawn or shown, and this waits kBackgroundFrameMs instead.
    void present();
    static constexpr uint32_t kBackgroundFrameMs = 16;
    // The last presented frame as a PNG at canvas size; works headless with wantFramesDrawn.
    bool saveScreenshot(const std::string& path);

    // The writable folder for saves and the log; "" when none could be made (the game then runs
    // without saving).
    const std::string& dataDir() const { return dataDir_; }
    const std::string& assetDir() const { return assetDir_; }

    // Background/foreground, minimise/restore and focus. Listeners are called from SDL's event watch,
    // at the moment the OS tells us (on a phone possibly on the OS's thread, with no frame to follow):
    // do the urgent part there, at once. The loop itself never stops for any of these.
    AppLifecycle& lifecycle() { return lifecycle_; }
    int addAppEventListener(AppLifecycle::Listener listener) { return lifecycle_.addListener(std::move(listener)); }
    void removeAppEventListener(int handle) { lifecycle_.removeListener(handle); }
    bool paused() const { return lifecycle_.paused(); }

private:
    static int watchAppEvents(void* self, SDL_Event* event);
    bool openWindow(const PlatformOptions& options);
    void openSoftwareCanvas();
    void openController(int deviceIndex);
    void closeController(int instanceId);
    void rememberWindowedPlace();

    std::string assetDir_;
    std::string dataDir_;
    bool eventsReady_ = false;
    bool videoReady_ = false;
    bool quit_ = false;
    bool controllersReady_ = false;
    std::vector<void*> controllers_;  // SDL_GameController handles, open while plugged in
    WindowPlace windowed_;            // the last place the window had out of full screen
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* canvas_ = nullptr;  // the headless software canvas
    std::unique_ptr<SdlRenderBackend> sdl_;
    std::unique_ptr<NullRenderBackend> null_;
    PointerTranslator pointers_;
    AppLifecycle lifecycle_;
};

}  // namespace eng
