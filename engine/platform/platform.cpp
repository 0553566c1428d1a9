#include "engine/platform/platform.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/sdl_render_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {

std::string sdlError() { return SDL_GetError(); }

std::string defaultAssetDir() {
    const char* fromEnvironment = std::getenv("STARHOLLOW_ASSET_DIR");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : "assets";
}

void setHints(bool headless) {
    // A touch is a touch and a click a click: neither is also reported as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The game keeps running in the background (its timers count on it); it must not sit in the OS.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Asked headless, no window and no sound whatever the environment says; otherwise the environment
    // (or SDL's own choice) decides again, even after a headless platform earlier in the process.
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
}

// Pictures come and go with the scenes: their pixels, the renderer's copies and the rasteriser's
// buffers are blocks of megabytes. glibc raises its threshold for mapping a block on its own to the
// size of every such block freed, so after the first scene change they were carved from the heap,
// whose holes are not given back: the game's memory climbed with each scene it dropped and made
// again. A fixed threshold keeps every block from 128 KiB up in a mapping of its own, returned to the
// system when freed. (A phone's allocator maps big blocks by itself.)
void returnBigBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Platform::Platform(const PlatformOptions& options)
    : assetDir_(options.assetDir.empty() ? defaultAssetDir() : options.assetDir),
      dataDir_(prepareDataFolder(options.dataDir)) {
    setHints(options.headless);
    returnBigBlocksWhenFreed();
    eventsReady_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsReady_) log::warn("No event queue (" + sdlError() + "): no input is read");

    bool drawOffscreen = options.headless && options.wantFramesDrawn;
    if (!options.headless && !openWindow(options)) drawOffscreen = options.wantFramesDrawn;
    if (drawOffscreen) openSoftwareCanvas();
    if (renderer_) {
        sdl_ = std::make_unique<SdlRenderBackend>(renderer_, assetDir_);
    } else {
        null_ = std::make_unique<NullRenderBackend>();
    }
    if (eventsReady_) SDL_AddEventWatch(&Platform::watchAppEvents, this);
    // Controllers plugged in before the start arrive as "added" events at the first poll.
    controllersReady_ = !options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!options.headless && !controllersReady_) log::info("No game controller support (" + sdlError() + ")");
    rememberWindowedPlace();
}

void Platform::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log::warn(std::string("A game controller could not be opened (") + sdlError() + ")");
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (void* open : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(open))) == id) {
            SDL_GameControllerClose(pad);  // the same pad announced twice: SDL counts its opens
            return;
        }
    controllers_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    log::info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void Platform::closeController(int instanceId) {
    std::erase_if(controllers_, [instanceId](void* open) {
        auto* pad = static_cast<SDL_GameController*>(open);
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != instanceId) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
}

void Platform::rememberWindowedPlace() {
    if (!window_ || fullscreen()) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

std::optional<WindowPlace> Platform::windowPlace() const {
    if (!window_) return std::nullopt;
    WindowPlace place = windowed_;
    if (!fullscreen()) {
        SDL_GetWindowPosition(window_, &place.x, &place.y);
        SDL_GetWindowSize(window_, &place.width, &place.height);
    }
    place.fullscreen = fullscreen();
    return place;
}

void Platform::placeWindow(const WindowPlace& wanted) {
    if (!window_) return;
    // Sized and placed as a window, then made full screen if it was: the place to come back to.
    setFullscreen(false);
    WindowPlace place = wanted;
    place.width = std::max(place.width, kMinWindowWidth);
    place.height = std::max(place.height, kMinWindowHeight);
    // A monitor unplugged since: the window would open where nobody sees it.
    bool onScreen = false;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        const SDL_Point corner{place.x + 40, place.y + 40};
        if (SDL_PointInRect(&corner, &bounds)) onScreen = true;
    }
    SDL_SetWindowSize(window_, place.width, place.height);
    if (onScreen)
        SDL_SetWindowPosition(window_, place.x, place.y);
    else
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    rememberWindowedPlace();
    setFullscreen(place.fullscreen);
}

bool Platform::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Platform::setFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    if (on) rememberWindowedPlace();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn("Full screen could not be " + std::string(on ? "entered" : "left") + " (" + sdlError() + ")");
        return;
    }
    // Not every video driver puts the window back as it was: we do.
    if (!on) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

bool Platform::openWindow(const PlatformOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::warn("No video device (" + sdlError() + "): running headless");
        return false;
    }
    videoReady_ = true;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowWidth, options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log::warn("No window (" + sdlError() + "): running headless");
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        log::warn("No renderer (" + sdlError() + "): running headless");
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // Once, here: from now on SDL letterboxes the canvas and maps pointer positions onto it.
    SDL_RenderSetLogicalSize(renderer_, SdlRenderBackend::kCanvasWidth, SdlRenderBackend::kCanvasHeight);
    return true;
}

void Platform::openSoftwareCanvas() {
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, SdlRenderBackend::kCanvasWidth, SdlRenderBackend::kCanvasHeight, 32,
                                             SDL_PIXELFORMAT_RGBA32);
    renderer_ = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    if (!renderer_) {
        log::warn("No software renderer (" + sdlError() + "): frames are not drawn");
        if (canvas_) SDL_FreeSurface(canvas_);
        canvas_ = nullptr;
    }
}

Platform::~Platform() {
    for (void* pad : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (eventsReady_) SDL_DelEventWatch(&Platform::watchAppEvents, this);
    sdl_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (eventsReady_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool Platform::drawsFrames() const { return sdl_ != nullptr; }

RenderBackend& Platform::renderBackend() {
    if (sdl_) return *sdl_;
    return *null_;
}

int Platform::watchAppEvents(void* self, SDL_Event* event) {
    AppLifecycle& lifecycle = static_cast<Platform*>(self)->lifecycle_;
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: lifecycle.notify(AppEvent::Paused); break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: lifecycle.notify(AppEvent::Resumed); break;
        case SDL_WINDOWEVENT:
            switch (event->window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: lifecycle.notify(AppEvent::Paused); break;
                case SDL_WINDOWEVENT_RESTORED: lifecycle.notify(AppEvent::Resumed); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle.notify(AppEvent::FocusLost); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle.notify(AppEvent::FocusGained); break;
                default: break;
            }
            break;
        default: break;
    }
    return 1;
}

bool Platform::pollEvents(Input& input) {
    if (!eventsReady_) return !quit_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_KEYDOWN: {
                const SDL_Scancode code = e.key.keysym.scancode;
                const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
                if (!e.key.repeat && (code == SDL_SCANCODE_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))))
                    setFullscreen(!fullscreen());
                pointers_.translate(e, input);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                closeController(e.cdevice.which);
                // A pad pulled out mid-beam never sends its release.
                pointers_.releaseAll(input);
                break;
            case SDL_WINDOWEVENT:
                // Once we lose the focus the OS no longer tells us about lifted fingers and keys.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    pointers_.releaseAll(input);
                break;
            case SDL_APP_WILLENTERBACKGROUND: pointers_.releaseAll(input); break;
            case SDL_RENDER_DEVICE_RESET:
                if (sdl_) sdl_->deviceReset();
                break;
            default: pointers_.translate(e, input); break;
        }
    }
    // Here, on the loop's own thread, not in the watch: the OS's notice may come from another one.
    if (sdl_) sdl_->setSuspended(lifecycle_.paused());
    return !quit_;
}

void Platform::present() {
    if (sdl_) sdl_->finishFrame(window_ != nullptr);
    // In the background nothing is shown and no vsync paces the loop: keep it near the display rate
    // instead of spinning (the game goes on running there).
    if (lifecycle_.paused()) SDL_Delay(kBackgroundFrameMs);
}

bool Platform::saveScreenshot(const std::string& path) {
    if (!sdl_) {
        log::warn("Screenshot " + path + " not written: no frames are drawn in this run");
        return false;
    }
    return sdl_->saveScreenshot(path);
}

}  // namespace eng
