// Background and foreground, as the audio layer and the game's timers hear of them.

#include "engine/platform/platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace eng;

namespace {

// Made-up SDL events are pushed into the queue and the tests compare what the platform's listeners
// heard, in order. SDL runs its event watchers inside SDL_PushEvent, so a listener can be told
// before the loop polls. The zeroed event leaves unset fields at 0.
void pushAppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

// Window events name their window by id, so this needs a platform that has one.
void pushWindowEvent(Platform& platform, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(platform.window());
    e.window.event = what;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(AppLifecycle, ListenersHearEachChangeOnceAtTheMomentTheOsSendsIt) {
    Platform platform(PlatformOptions{.headless = true});
    std::vector<AppEvent> heard;
    platform.addAppEventListener([&](AppEvent e) { heard.push_back(e); });

    pushAppEvent(SDL_APP_WILLENTERBACKGROUND);
    // Heard already, before the loop polls: the OS may not give the app another frame.
    ASSERT_EQ(heard, std::vector<AppEvent>{AppEvent::Paused});
    EXPECT_TRUE(platform.paused());
    // Each direction comes as a pair of events, and the second of each pair must add nothing.
    pushAppEvent(SDL_APP_DIDENTERBACKGROUND);
    pushAppEvent(SDL_APP_WILLENTERFOREGROUND);
    pushAppEvent(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(heard, (std::vector<AppEvent>{AppEvent::Paused, AppEvent::Resumed}));
    EXPECT_FALSE(platform.paused());

    Input input;
    EXPECT_TRUE(platform.pollEvents(input));  // being sent away never ends the loop
}

TEST(AppLifecycle, MinimiseAndRestoreAreAPauseFocusIsNot) {
    // Window events need a real window, hence not headless.
    Platform platform(PlatformOptions{.headless = false});
    ASSERT_TRUE(platform.hasWindow());
    std::vector<AppEvent> heard;
    const int handle = platform.addAppEventListener([&](AppEvent e) { heard.push_back(e); });

    pushWindowEvent(platform, SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(platform, SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(platform, SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(platform, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(heard, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Paused, AppEvent::Resumed,
                                            AppEvent::FocusGained}));

    // After removal the next minimise must leave the count at the four already heard.
    platform.removeAppEventListener(handle);
    pushWindowEvent(platform, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(heard.size(), 4u);
}
