// Listeners added, removed and cleared at run time, also from inside the call.

#include "engine/ui/ui_event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using Log = std::vector<std::string>;

// Each logged entry is the listener's letter plus the invoked value, so the log shows who was
// attached at each call: both at 1, only b at 2, nobody at 3, only c at 4.
TEST(Listeners, AddedRemovedAndClearedBetweenCalls) {
    UiEvent<int> e;
    Log log;
    ListenerId a = e.addListener([&](int v) { log.push_back(std::string("a").append(std::to_string(v))); });
    e.addListener([&](int v) { log.push_back(std::string("b").append(std::to_string(v))); });
    e.invoke(1);
    EXPECT_TRUE(e.removeListener(a));
    EXPECT_FALSE(e.removeListener(a));
    // Id 0 matches no listener, which lets the other tests use it as the value of an id not yet
    // assigned.
    EXPECT_FALSE(e.removeListener(0));
    e.invoke(2);
    e.removeAllListeners();
    e.invoke(3);
    ListenerId c = e.addListener([&](int v) { log.push_back(std::string("c").append(std::to_string(v))); });
    EXPECT_NE(c, a);  // ids are never reused
    e.invoke(4);
    EXPECT_EQ(log, (Log{"a1", "b1", "b2", "c4"}));
    EXPECT_EQ(e.listenerCount(), 1u);
}

TEST(Listeners, ChangesDuringACallTakeEffectAtOnceForRemovalsAndNextTimeForAdditions) {
    UiEvent<> e;
    Log log;
    ListenerId later = 0;
    e.addListener([&] {
        log.push_back("buy");
        // This also removes the listener that is running. The next line still uses its captures,
        // so the function must stay alive until it returns.
        e.removeAllListeners();  // the purchase detaches everything attached to the button
        e.addListener([&] { log.push_back("added during"); });
    });
    later = e.addListener([&] { log.push_back("second purchase"); });
    e.invoke();
    EXPECT_EQ(log, (Log{"buy"}));
    // Clearing has already dropped this id, so removing it again reports false.
    EXPECT_FALSE(e.removeListener(later));
    e.invoke();
    EXPECT_EQ(log, (Log{"buy", "added during"}));
}

TEST(Listeners, AListenerRemovesItselfOrAnotherWhileRunning) {
    UiEvent<> e;
    Log log;
    // Declared ahead of the listeners and captured by reference, because an id is known only after
    // addListener returns, while the lambda needs it later.
    ListenerId self = 0, other = 0;
    self = e.addListener([&] {
        log.push_back("once");
        e.removeListener(self);
        e.removeListener(other);
    });
    other = e.addListener([&] { log.push_back("never"); });
    e.addListener([&] { log.push_back("always"); });
    e.invoke();
    e.invoke();
    EXPECT_EQ(log, (Log{"once", "always", "always"}));
}

TEST(Listeners, ManyAdditionsWhileRunningDoNotDisturbTheRunningListener) {
    UiEvent<> e;
    int calls = 0;
    std::string captured = "a capture big enough to live outside the function's own small storage";
    // The string is captured by copy, so it lives and dies with the stored function. Reading it
    // after 100 additions would expose a running listener that was moved or destroyed when the
    // list grew.
    e.addListener([&, captured] {
        for (int i = 0; i < 100; ++i) e.addListener([&] { ++calls; });
        EXPECT_EQ(captured, "a capture big enough to live outside the function's own small storage");
    });
    e.invoke();
    EXPECT_EQ(calls, 0);
    // The 100 additions count at once, plus the first listener, though none of them ran in this
    // call.
    EXPECT_EQ(e.listenerCount(), 101u);
}
