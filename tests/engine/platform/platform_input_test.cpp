// What the player's fingers, mouse and keys become: pointer events in canvas pixels, through a real
// window (the dummy video driver) whose size letterboxes the canvas.

#include "engine/platform/platform.hpp"
#include "engine/render/sdl_render_backend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace eng;

namespace {

using Type = PointerEvent::Type;

// Holds a platform with a window and the Input it fills, and builds SDL events aimed at that
// window. Tests push events, then call poll(), which drains the queue, starts a new input frame
// and returns that frame's pointer events. Holds live on in the platform between polls, so a test
// can press in one poll and release in the next. Canvas positions are in a 1920 by 1080 space
// whatever the window's size, and the last tests read the drawn pixels back.
struct WindowedPlatform {
    Platform platform;
    Input input;
    explicit WindowedPlatform(int w = 1280, int h = 720)
        : platform(PlatformOptions{.headless = false, .windowWidth = w, .windowHeight = h}) {}

    void push(SDL_Event e) { SDL_PushEvent(&e); }
    // Returned as a copy, so a test can keep one poll's events while it makes the next. The result
    // of pollEvents() is dropped here, so tests about ending the loop call it themselves.
    std::vector<PointerEvent> poll() {
        platform.pollEvents(input);
        input.beginFrame();
        return input.events();
    }
    Uint32 windowId() const { return SDL_GetWindowID(platform.window()); }

    // The default id 0 stands for a real mouse. Passing SDL_TOUCH_MOUSEID makes the event one that
    // SDL derives from a touch.
    SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) const {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) const {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = windowId();
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        return e;
    }
};

struct LetterboxCase {
    const char* name;
    int windowW, windowH;
    Vec2 windowPoint;  // window pixels (the touch is sent as the same point, as window fractions)
    Vec2 canvasPoint;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const LetterboxCase& c, std::ostream* os) { *os << c.name; }

// Mouse positions are whole window pixels, and in a 960 wide window one of them covers 2 canvas
// pixels, so 2.5 allows for that rounding.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 2.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 2.5f) << what;
}

}  // namespace

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, MouseAndTouchLandOnTheSameCanvasPixel) {
    const LetterboxCase& c = GetParam();
    WindowedPlatform p(c.windowW, c.windowH);
    ASSERT_TRUE(p.platform.hasWindow());

    p.push(p.mouse(SDL_MOUSEBUTTONDOWN, int(c.windowPoint.x), int(c.windowPoint.y)));
    p.push(p.mouse(SDL_MOUSEBUTTONUP, int(c.windowPoint.x), int(c.windowPoint.y)));
    // Dividing by the window's size turns the same point into the fractions a touch carries.
    p.push(p.finger(SDL_FINGERDOWN, 7, c.windowPoint.x / float(c.windowW), c.windowPoint.y / float(c.windowH)));
    auto events = p.poll();
    ASSERT_EQ(events.size(), 3u) << c.name;
    EXPECT_EQ(events[0].pointer, Input::kMousePointer);
    EXPECT_EQ(events[0].type, Type::Down);
    expectNear(events[0].position, c.canvasPoint, "mouse");
    expectNear(events[2].position, c.canvasPoint, "touch");
    // Finger ids start at 0, which keeps them apart from the ids of the mouse and keyboard.
    EXPECT_GE(events[2].pointer, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, Letterbox,
    testing::Values(
        LetterboxCase{"same_size", 1920, 1080, {480, 270}, {480, 270}},
        LetterboxCase{"half_size_centre", 960, 540, {480, 270}, {960, 540}},
        LetterboxCase{"half_size_corner", 960, 540, {959, 539}, {1918, 1078}},
        // A square window: scale 1000/1920, bars of 218.75 px above and below.
        LetterboxCase{"square_centre", 1000, 1000, {500, 500}, {960, 540}},
        LetterboxCase{"square_top_of_canvas", 1000, 1000, {250, 230}, {480, 21.6f}},
        LetterboxCase{"square_on_the_top_bar", 1000, 1000, {500, 100}, {960, 0}},
        LetterboxCase{"square_on_the_bottom_bar", 1000, 1000, {500, 900}, {960, 1080}},
        // A wide window: scale 1000/1080, bars of 111.1 px left and right.
        LetterboxCase{"wide_centre", 2000, 1000, {1000, 500}, {960, 540}},
        LetterboxCase{"wide_left_edge", 2000, 1000, {112, 250}, {1, 270}},
        LetterboxCase{"wide_on_the_right_bar", 2000, 1000, {1950, 250}, {1920, 270}}),
    [](const testing::TestParamInfo<LetterboxCase>& info) { return std::string(info.param.name); });

TEST(PointerInput, FingersKeepTheirOwnIdsWhileDownAndMoveIndependently) {
    WindowedPlatform p(1920, 1080);
    p.push(p.finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
    p.push(p.finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f));
    p.push(p.finger(SDL_FINGERMOTION, 1001, 0.25f, 0.25f));
    p.push(p.finger(SDL_FINGERUP, 1002, 0.75f, 0.5f));
    p.push(p.finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
    p.push(p.finger(SDL_FINGERMOTION, 1001, 0.3f, 0.3f));  // lifted: no longer reported
    auto e = p.poll();
    ASSERT_EQ(e.size(), 5u);
    // The ids are read from the events, since the platform need not pass on SDL's 1001 and 1002.
    const int64_t first = e[0].pointer, second = e[1].pointer;
    EXPECT_NE(first, second);
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    EXPECT_EQ(e[2].type, Type::Move);
    EXPECT_EQ(e[2].pointer, first);
    expectNear(e[2].position, {480, 270}, "moved finger");
    EXPECT_EQ(e[3].type, Type::Up);
    EXPECT_EQ(e[3].pointer, second);
    EXPECT_EQ(e[4].pointer, first);
}

TEST(PointerInput, MouseReportsMovesOnlyWhileHeldAndIgnoresClicksMadeUpFromTouches) {
    // At this size window pixels and canvas pixels are the same, so positions need no conversion.
    WindowedPlatform p(1920, 1080);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = p.windowId();
    move.motion.x = 10;
    move.motion.y = 10;
    p.push(move);                                                                // not held: nothing
    p.push(p.mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));          // a touch's echo
    p.push(p.mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // SDL copied the first event when it was pushed, so the variable can be used again. Its y
    // stays 10, which gives the drag to (200, 10).
    move.motion.x = 200;
    p.push(move);
    p.push(p.mouse(SDL_MOUSEBUTTONUP, 200, 10));
    auto e = p.poll();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].type, Type::Down);
    EXPECT_EQ(e[1].type, Type::Move);
    expectNear(e[1].position, {200, 10}, "drag");
    EXPECT_EQ(e[2].type, Type::Up);
}

TEST(PointerInput, SpaceOrUpArrowHeldIsOnePointerAtTheKeyboardSpot) {
    WindowedPlatform p;
    // The keyboard has no position of its own, so its pointer appears at the spot set here.
    p.input.keyboardPointerPosition = {960, 1040};
    p.push(WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    p.push(WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));  // auto-repeat
    p.push(WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    p.push(WindowedPlatform::key(SDL_KEYUP, SDL_SCANCODE_SPACE));  // the up arrow still holds
    p.push(WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_A));
    auto held = p.poll();
    // Five key events make one Down: the repeat and the second key add nothing, letting go of
    // space leaves the up arrow holding, and A is not a rising key.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].type, Type::Down);
    EXPECT_EQ(held[0].pointer, Input::kKeyboardPointer);
    EXPECT_EQ(held[0].position, (Vec2{960, 1040}));

    p.push(WindowedPlatform::key(SDL_KEYUP, SDL_SCANCODE_UP));
    auto released = p.poll();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].type, Type::Up);
    EXPECT_EQ(released[0].pointer, Input::kKeyboardPointer);
}

TEST(PointerInput, EscapeAndTheBackKeyAreTheGamesBackOnlyClosingTheWindowEndsTheLoop) {
    {
        WindowedPlatform p;
        // Escape is not released before the back key goes down, yet the second press still gives
        // its own Back. A held side would stay silent here.
        for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
            p.push(WindowedPlatform::key(SDL_KEYDOWN, code));
            EXPECT_TRUE(p.platform.pollEvents(p.input)) << "the game decides what back means";
            p.input.beginFrame();
            ASSERT_EQ(p.input.actions().size(), 1u);
            EXPECT_EQ(p.input.actions()[0].action, InputAction::Back);
        }
    }
    WindowedPlatform p;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    p.push(quit);
    EXPECT_FALSE(p.platform.pollEvents(p.input));
    // The queue holds no second quit event, so the platform itself has to remember the first.
    EXPECT_FALSE(p.platform.pollEvents(p.input));  // and it stays ended
}

TEST(WindowPlace, F11AndAltEnterSwitchFullScreenAndThePlaceOutsideItIsKept) {
    WindowedPlatform p(1000, 600);
    ASSERT_TRUE(p.platform.hasWindow());
    // This size becomes the place that must survive the switches to full screen below.
    p.platform.placeWindow({.x = 30, .y = 40, .width = 1100, .height = 640});
    const auto placed = p.platform.windowPlace();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->width, 1100);
    EXPECT_EQ(placed->height, 640);
    EXPECT_FALSE(placed->fullscreen);

    SDL_Event altEnter = WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    // The state expected after each key. Alt+Enter comes twice with no release between, and since
    // neither is marked as a repeat, both count as presses and switch the mode.
    struct Step {
        SDL_Event key;
        bool fullscreen;
    } steps[] = {{WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_F11), true},
                 {WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_F11, true), true},  // a held key is one press
                 {altEnter, false},
                 {altEnter, true}};
    for (const Step& s : steps) {
        p.push(s.key);
        p.poll();
        EXPECT_EQ(p.platform.fullscreen(), s.fullscreen);
        EXPECT_TRUE(p.input.actions().empty()) << "Alt+Enter is not the game's confirm";
    }
    // Asked for in full screen, the place reports the mode together with the windowed size set
    // earlier.
    const auto full = p.platform.windowPlace();
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->fullscreen);
    EXPECT_EQ(full->width, 1100) << "the place to come back to, not the screen's size";
    EXPECT_EQ(full->height, 640);

    // The place given doesn't ask for full screen, so it also leaves that mode. The width of 10 is
    // raised to the minimum.
    p.platform.placeWindow({.x = 0, .y = 0, .width = 10, .height = 10});
    EXPECT_FALSE(p.platform.fullscreen());
    EXPECT_EQ(p.platform.windowPlace()->width, Platform::kMinWindowWidth) << "a window too small to use grows";
}

TEST(PointerInput, EverythingHeldIsReleasedWhenTheAppLosesFocus) {
    WindowedPlatform p(1920, 1080);
    p.push(p.finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    p.push(p.mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    p.push(WindowedPlatform::key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    // One hold of each kind is now active: a finger, the mouse and the keyboard.
    ASSERT_EQ(p.poll().size(), 3u);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = p.windowId();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    p.push(focus);
    auto e = p.poll();
    ASSERT_EQ(e.size(), 3u);
    for (const auto& ev : e) EXPECT_EQ(ev.type, Type::Up);
    // The finger's hold ended with the focus, so this release has nothing left to end.
    p.push(p.finger(SDL_FINGERUP, 5, 0.5f, 0.5f));  // the late real release is not a second one
    EXPECT_TRUE(p.poll().empty());
}

TEST(LetterboxedScreen, TheCanvasFillsTheMiddleAndTheRestIsBlackBars) {
    WindowedPlatform p(1000, 1000);
    ASSERT_TRUE(p.platform.hasWindow());
    // The clear colours just the canvas, so a red pixel is canvas and a black one is a bar.
    p.platform.renderBackend().clear(Color(1, 0, 0));
    p.platform.present();

    // The dummy video driver's window is a plain surface the renderer presents into.
    SDL_Surface* screen = SDL_GetWindowSurface(p.platform.window());
    ASSERT_NE(screen, nullptr);
    // Reads one pixel of four bytes. The pitch is the length of a row in bytes and can exceed
    // width * 4, so rows are found through it. SDL_GetRGB works out the channel order from the
    // surface's format. Nothing checks the bounds, so x and y must lie inside the window.
    auto rgb = [&](int x, int y) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(pixel, screen->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    // The margins allow for small rounding in the colour conversion.
    auto red = [&](int x, int y) { auto c = rgb(x, y); return c[0] > 240 && c[1] < 16 && c[2] < 16; };
    auto black = [&](int x, int y) { auto c = rgb(x, y); return c[0] < 16 && c[1] < 16 && c[2] < 16; };
    // The canvas covers rows 218.75 to 781.25, so the probes at 200 and 230, and at 770 and 800,
    // sit on either side of its two edges.
    EXPECT_TRUE(black(500, 200));  // the bar above: 218 px
    EXPECT_TRUE(red(500, 230));
    EXPECT_TRUE(red(2, 500));      // the canvas is as wide as the window
    EXPECT_TRUE(red(500, 770));
    EXPECT_TRUE(black(500, 800));  // the bar below
}

TEST(LetterboxedScreen, TheCanvasHasTheWindowsOwnPixelsAndFollowsItsSize) {
    WindowedPlatform p(1280, 720);
    ASSERT_TRUE(p.platform.hasWindow());
    ASSERT_NE(p.platform.sdlBackend(), nullptr);
    EXPECT_EQ(p.platform.sdlBackend()->canvasPixels(), (Vec2{1280, 720}));

    // In the new square window the canvas keeps its 16:9 shape: 960 wide gives 540 high. The poll,
    // clear and present come first, so the size is checked after a full frame.
    SDL_SetWindowSize(p.platform.window(), 960, 960);
    p.poll();
    p.platform.renderBackend().clear(Color(1, 0, 0));
    p.platform.present();
    EXPECT_EQ(p.platform.sdlBackend()->canvasPixels(), (Vec2{960, 540}));
    // Touches still land on reference pixels: the middle of the window is the middle of the canvas.
    p.push(p.mouse(SDL_MOUSEBUTTONDOWN, 480, 480));
    // The bars are now 210 high, so y = 480 becomes (480 - 210) * 2 = 540.
    const auto events = p.poll();
    ASSERT_EQ(events.size(), 1u);
    expectNear(events[0].position, {960, 540}, "mouse");
}
