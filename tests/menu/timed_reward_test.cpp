// The main menu's timed reward: a five-hour countdown that runs while the menu is shown and, by the
// device's clock, while the app is away; each stretch of time counts once, and neither the save nor the
// clock can push it outside 0 to 18000 s. Collecting the crystal offer pays once and starts it again.

#include "menu/menu_fixture.hpp"

#include "engine/platform/app_events.hpp"
#include "engine/platform/device_clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/menu/offline_timer.hpp"
#include "game/state/save_date.hpp"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kHour = 3600;

class TimedReward : public menutest::MainMenu {
protected:
    void TearDown() override {
        eng::shiftDeviceClock(-shifted_);  // the device clock is the process's
        MainMenu::TearDown();
    }
    // The player moves the device's clock.
    void moveClock(std::int64_t seconds) {
        eng::shiftDeviceClock(seconds * eng::kTicksPerSecond);
        shifted_ += seconds * eng::kTicksPerSecond;
    }
    static std::int64_t savedNow() { return game::encodeLocalMoment(eng::utcTicksNow()); }
    // A menu over a save whose countdown stood at `left` at the moment `date`.
    void openWith(int left, std::int64_t date) {
        open([&](game::GameStats& s) {
            s.timedReward = left;
            s.timedRewardLastDate = date;
        });
    }
    game::OfflineTimer& timer() { return only<game::OfflineTimer>(); }
    bool usable() { return component<eng::Button>("UI/Main Menu/Get Crystals").interactable; }
    std::string label() { return component<eng::Text>("UI/Main Menu/Get Crystals/Text").text; }
    void app(eng::AppEvent e) { world->system<eng::AppEvents>()->lifecycle().notify(e); }

private:
    std::int64_t shifted_ = 0;
};

}  // namespace

TEST_F(TimedReward, TheCountdownReadsHoursMinutesAndSeconds) {
    EXPECT_EQ(game::OfflineTimer::countdownText(18000), "05:00:00");
    EXPECT_EQ(game::OfflineTimer::countdownText(3661), "01:01:01");
    EXPECT_EQ(game::OfflineTimer::countdownText(59), "00:00:59");

    openWith(18000, savedNow());
    EXPECT_EQ(label(), "05:00:00");
    run(1.02);
    EXPECT_EQ(label(), "05:00:00");  // each second shows the time left, then counts it off
    run(1.0);
    EXPECT_EQ(label(), "04:59:59");
    EXPECT_FALSE(usable());
}

TEST_F(TimedReward, TimeAwayCountsByTheDeviceClockAndASetBackClockChangesNothing) {
    struct Case {
        const char* what;
        int left;
        std::int64_t away;
        bool usableAfter;
        int leftAfter;  // when not usable
    };
    const Case cases[] = {
        {"600 s left, away 15 min", 600, 15 * 60, true, 0},
        {"clock set back an hour while away", 9000, -kHour, false, 9000},
        {"clock set forward six hours", 18000, 6 * kHour, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.left, savedNow());
        app(eng::AppEvent::Paused);
        moveClock(c.away);
        app(eng::AppEvent::Resumed);
        world->frame(kFrame);
        EXPECT_EQ(usable(), c.usableAfter);
        if (!c.usableAfter) {
            EXPECT_NEAR(timer().TimerLenght, c.leftAfter, 1);
        }
        EXPECT_EQ(saved().TimeReward, timer().TimerLenght);
    }
}

TEST_F(TimedReward, TimeInALevelCountsOnceWhenTheMenuComesBackWithoutABackgrounding) {
    openWith(3600, savedNow());
    ASSERT_TRUE(world->scenes().loadNow("Store"));
    world->frame(kFrame);
    moveClock(10 * 60);  // ten minutes in the levels and the store
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(world->scenes().loadNow("Main Menu"));
        world->frame(kFrame);
        EXPECT_NEAR(timer().TimerLenght, 3000, 5) << visit;
        ASSERT_TRUE(world->scenes().loadNow("Store"));
        world->frame(kFrame);
    }
}

TEST_F(TimedReward, ASaveOutsideTheCountdownOrWithNoRealDateIsBroughtInside) {
    const std::int64_t badKind = static_cast<std::int64_t>(0x4000'0000'0000'0000ull | 12345);
    struct Case {
        const char* what;
        int left;
        std::int64_t date;
        bool usableAfter;
        int leftAfter;
        int logLines;
    };
    const Case cases[] = {
        {"no departure ever recorded", 18000, 0, true, 0, 0},
        {"kind bits the game never writes", 18000, badKind, true, 0, 0},
        {"a countdown beyond five hours", 99999, savedNow(), false, 18000, 1},
        {"a countdown below zero", -5, savedNow(), true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        openWith(c.left, c.date);
        world->frame(kFrame);
        EXPECT_EQ(usable(), c.usableAfter);
        // The wall clock runs on while the menu opens: a loaded machine may take a second or two.
        EXPECT_NEAR(timer().TimerLenght, c.leftAfter, 3);
        EXPECT_EQ(saved().TimeReward, timer().TimerLenght);
        EXPECT_EQ(menutest::linesWith(log, "outside 0 to 18000"), c.logLines);
    }
}

TEST_F(TimedReward, TheReadyLabelIsInTheMenusLanguageFrenchReadingTheEnglish) {
    struct Case {
        int language;
        const char* ready;
    };
    for (const Case c : {Case{0, "WATCH AD"}, Case{1, "VER AD"}, Case{2, "WATCH AD"}}) {
        SCOPED_TRACE(c.language);
        openWith(2, savedNow());
        stats().LanguageSelect = c.language;
        run(1.02);
        EXPECT_EQ(label(), "00:00:02");
        run(2.0);
        EXPECT_TRUE(usable());
        EXPECT_EQ(label(), c.ready);
    }
}

TEST_F(TimedReward, CollectingTheOfferPaysOnceAndStartsTheCountdownAgain) {
    openWith(0, savedNow());
    const float before = stats().crystals;
    run(0.2);  // the offer loads
    ASSERT_TRUE(usable());
    tap("UI/Main Menu/Get Crystals");
    ASSERT_TRUE(shown("UI/Crystal Reward"));
    tap("UI/Crystal Reward/Frame/Watch");
    ASSERT_TRUE(shown("UI/Crystal Reward Collect"));
    tap("UI/Crystal Reward Collect/Frame/Collect");
    EXPECT_EQ(stats().crystals, before + 30);
    EXPECT_EQ(saved().Crystals, before + 30);
    EXPECT_FALSE(shown("UI/Crystal Reward Collect"));
    EXPECT_FALSE(shown("UI/Crystal Reward"));
    EXPECT_FALSE(usable());
    run(1.0);
    EXPECT_NEAR(saved().TimeReward, 18000, 1);

    // The same offer cannot pay twice, even if its reward window were opened again.
    world->findByPath("UI/Crystal Reward Collect")->setActive(true);
    tap("UI/Crystal Reward Collect/Frame/Collect");
    EXPECT_EQ(stats().crystals, before + 30);
}
