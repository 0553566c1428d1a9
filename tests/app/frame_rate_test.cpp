// The game plays the same at any display rate: its logic steps at 1/60 s whatever the display does, so the
// rules that act once a frame (a beam's damage, a pickup's pull, a carrier's smoothing) give a 120 Hz phone
// and a 30 Hz one what they give a 60 Hz one.

#include "engine/core/frame_pacer.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/power.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Rate {
    const char* name;
    std::vector<double> frameTimes;  // displayed frames' lengths, in turn
};

// The 60 Hz entry has to stay first: the stage comparison takes rates().front() as its reference.
const std::vector<Rate>& rates() {
    static const std::vector<Rate> all = {
        {"60 Hz", {1.0 / 60}},
        {"30 Hz", {1.0 / 30}},
        {"90 Hz", {1.0 / 90}},
        {"120 Hz", {1.0 / 120}},
        {"60 Hz written as 0.016666", {0.016666}},
        {"uneven", {0.007, 0.026, 0.0166, 0.011, 0.031, 0.002}},
    };
    return all;
}

TEST(FramePacer, TurnsEveryDisplayRateIntoSixtyStepsASecond) {
    for (const Rate& r : rates()) {
        SCOPED_TRACE(r.name);
        eng::FramePacer pacer;
        double shown = 0;
        int steps = 0, most = 0;
        // The small margin keeps rounding in the sum from adding a frame. At 0.016666 s, 6000
        // frames show only 99.996 s, so a 6001st is drawn and gives 6001 steps, which is why the
        // count may be off by one.
        for (size_t i = 0; shown < 100.0 - 1e-9; ++i) {
            const double dt = r.frameTimes[i % r.frameTimes.size()];
            const int n = pacer.stepsFor(dt);
            shown += dt;
            steps += n;
            most = std::max(most, n);
        }
        EXPECT_NEAR(steps, 6000, 1);
        EXPECT_LE(most, 2) << "no displayed frame here is longer than two steps";
    }
}

TEST(FramePacer, AStallCatchesUpAtMostAClampedFrameAndDropsTheRest) {
    eng::FramePacer pacer;
    EXPECT_EQ(pacer.stepsFor(5.0), eng::FramePacer::kMaxSteps);
    EXPECT_EQ(pacer.stepsFor(1.0 / 60), 1) << "the stall's time beyond the clamp is not owed afterwards";
    EXPECT_EQ(pacer.stepsIn(1.0 / 30), 2);
    // Half a step is carried over, not rounded: the first 1/120 s gives nothing and the second
    // completes the step.
    EXPECT_EQ(pacer.stepsFor(1.0 / 120), 0);
    EXPECT_EQ(pacer.stepsFor(1.0 / 120), 1);
}

TEST(FramePacer, AFixedFrameTimeWrittenWithFewerDigitsNeverSkipsAStep) {
    eng::FramePacer pacer;
    // Each frame is about 0.00000067 s short of 1/60 s. Over 200000 frames that adds up to 0.13 s,
    // or eight steps, which a plain running sum would lose one at a time as frames with no step.
    for (int i = 0; i < 200000; ++i) ASSERT_EQ(pacer.stepsFor(0.016666), 1) << "frame " << i;
}

// What a player sees of a run: the same scripted stage at each display rate.
struct Outcome {
    float damage = 0;  // dealt to enemies, the fallen counted whole
    float kills = 0, coins = 0, lightMana = 0, darkMana = 0;
    int health = 0;
    float flown = 0;
};

class FrameRate : public testing_support::LevelWorld {
protected:
    // Members rather than locals of runAt, because the game's stats keep plain pointers to them
    // while the stage plays.
    game::Power laser, shield;

    // Plays 20 s of the stage in a newly opened world and sums up what came of it. Only the
    // displayed frame times differ between calls; the script, the powers and the starting stats
    // are set again each time.
    Outcome runAt(const Rate& rate) {
        close();
        open();
        laser.id = 51;  // the magic laser: held, it hurts every frame it touches
        laser.mana = 6;
        laser.Damage = 0.5f;
        shield.id = 11;
        shield.mana = 5;
        openLevel(1, 1, [&](game::GameStats& s) {
            s.powerLight = &laser;
            s.powerDark = &shield;
            s.totalLightMana = s.totalDarkMana = 100;
            s.numOfHearts = 18;
        });
        const std::string light = "UI/HUD/PowersHud/Power/Power Light";
        std::string script;
        // Eight rounds, at 1.0, 3.5 and so on to 18.5 s. The first holds the screen at 1.0,
        // presses the light power at 1.9 and releases it at 3.1, so the beam burns for 1.2 s. The
        // last release, at 20.6 s, falls after the run's end, which therefore comes with the beam
        // still held.
        for (double t = 1.0; t < 20; t += 2.5) {
            script += std::to_string(t) + " hold 0.45\n";
            script += std::to_string(t + 0.9) + " press " + light + "\n";
            script += std::to_string(t + 2.1) + " release " + light + "\n";
        }
        play(script);
        auto* cha = world->findComponent<game::character>();
        // An ASSERT can't be used in a function that returns a value, so a missing character is
        // reported here and the reads below are guarded.
        EXPECT_NE(cha, nullptr);
        const float startX = cha ? cha->gameObject().position().x : 0;
        display(rate.frameTimes, 20.0);
        Outcome o;
        const game::GameStats& s = state();
        o.kills = s.monstersKilled;
        o.coins = s.coins;
        o.lightMana = s.lightMana;
        o.darkMana = s.darkMana;
        if (cha) {
            o.health = cha->Health;
            o.flown = cha->gameObject().position().x - startX;
        }
        // Health below zero is cut to zero, so an enemy with 5 health brought to -1 counts as 5,
        // not 6, and the size of the last hit doesn't matter.
        for (game::EnemyHealth* e : world->findComponents<game::EnemyHealth>())
            o.damage += e->maxHealth - std::max(e->health, 0.0f);
        return o;
    }
    void TearDown() override {
        // Clears the pointers into this fixture before the base class tears down, so the shared
        // stats don't keep them once the powers are gone. The stats may already be absent.
        if (game::GameStats::stats) game::GameStats::stats->powerLight = game::GameStats::stats->powerDark = nullptr;
        LevelWorld::TearDown();
    }
};

TEST_F(FrameRate, TheSameScriptedStageGivesTheSameRunAtEveryDisplayRate) {
    const Outcome at60 = runAt(rates().front());
    ASSERT_GT(at60.damage + at60.kills, 0) << "the beam must meet enemies for the comparison to mean anything";
    ASSERT_GT(at60.flown, 10);
    // The list includes the reference rate, so 60 Hz is played twice and must also agree with
    // itself.
    for (const Rate& r : rates()) {
        SCOPED_TRACE(r.name);
        const Outcome o = runAt(r);
        // Damage gets a margin that grows with it: 100 points at 60 Hz allow a difference of 2.5.
        // For kills and coins the fixed half means that a difference of one already fails.
        EXPECT_NEAR(o.damage, at60.damage, 0.5f + 0.02f * at60.damage);
        EXPECT_NEAR(o.kills, at60.kills, 0.5f);
        EXPECT_NEAR(o.coins, at60.coins, 0.5f);
        EXPECT_NEAR(o.lightMana, at60.lightMana, 0.5f);
        EXPECT_NEAR(o.darkMana, at60.darkMana, 0.5f);
        EXPECT_EQ(o.health, at60.health);
        EXPECT_NEAR(o.flown, at60.flown, 0.25f) << "a run may end one step of flight later";
    }
}

}  // namespace
