// The character's frame step, rise and sink, rifts and pick-ups, in a stepped world with real contacts.

#include "player/character_fixture.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/effects/ripple_effect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/player/ripple_post_processor.hpp"

#include <gtest/gtest.h>

using namespace playertest;
using game::Rune;

namespace {

// Reads the character's hearts as each contact is delivered, before the frame step clamps them.
struct HeartsAtContact : eng::Component {
    game::character* cha = nullptr;
    std::vector<int> seen;
    void onTriggerEnter(eng::Collider&) override { seen.push_back(cha->Health); }
};

class CharacterMovement : public CharacterFixture {
protected:
    eng::Rigidbody2D& rb() { return *body().get<eng::Rigidbody2D>(); }
    // The rune and its number are kept in step. Tests call this before spawning, so the start-up
    // sees the rune.
    void wear(Rune rune) {
        stats->Rune1 = rune;
        stats->Rune1ID = static_cast<int>(rune);
    }
};

}  // namespace

TEST_F(CharacterMovement, SpeedRampsFromTwoToExactlyTenInFourSecondsAndHolds) {
    struct Case {
        double dt;
        float tolerance;  // 1/64 s steps add up exactly; 1/60 s ones round
    };
    // The ramp is (10 - 2) / 4 = 2 per second, or 1/32 for a step of 1/64 s, which binary floats
    // hold exactly.
    for (const Case c : {Case{1.0 / 64, 0.0f}, Case{1.0 / 60, 1e-4f}}) {
        SCOPED_TRACE(c.dt);
        frameTime = c.dt;
        // Where the character is created; read after the spawn it would already include the first
        // frame's move.
        const float startX = 0;
        spawnCharacter();  // its first frame moves it
        // Four seconds are 256 or 240 frames, and one is taken off because the spawn has already
        // run it.
        frames(static_cast<int>(4.0 / c.dt + 0.5) - 1);
        EXPECT_NEAR(cha->speed, 10.0f, c.tolerance);
        // From 2 to 10 in 4 s covers 24 units, give or take a frame's worth of speed.
        EXPECT_NEAR(body().position().x - startX, 24.0f, 12 * c.dt);
        // Past the top of the ramp the speed is exactly 10 for both step sizes, so it is clamped
        // rather than left at the rounded sum.
        frames(30);
        EXPECT_EQ(cha->speed, 10.0f);
        world->destroy(body());
        frames(1);
    }
}

TEST_F(CharacterMovement, StandsStillWhileGameTimeIsStopped) {
    spawnCharacter();
    frames(10);
    const eng::Vec3 at = body().position();
    const float speed = cha->speed;
    world->clock().timeScale = 0;
    frames(30);
    EXPECT_EQ(body().position(), at);
    EXPECT_EQ(cha->speed, speed);
}

TEST_F(CharacterMovement, CoinsAndCrystalsCountAndReachTheStateObject) {
    for (bool ticket : {false, true}) {
        SCOPED_TRACE(ticket);
        stats->coins = 7;
        stats->crystals = 100;
        stats->CoinTicket = ticket;
        eng::Text* coinLabel = &world->create("Coins").add<eng::Text>();
        eng::Text* crystalLabel = &world->create("Crystals").add<eng::Text>();
        spawnCharacter([&](game::character& c) {
            c.CoinCounter = coinLabel;
            c.CrystalCounter = crystalLabel;
        });
        EXPECT_EQ(coinLabel->text, "7");
        EXPECT_EQ(crystalLabel->text, "100");
        eng::Object& coin = touch("Coin");
        eng::Object& crystal = touch("Crystal");
        frames(2);
        // From 7, a coin adds one, or two with the ticket. The crystal adds one either way, 100 +
        // 1 = 101.
        EXPECT_EQ(cha->coins, ticket ? 9.0f : 8.0f);
        EXPECT_EQ(cha->crystal, 101.0f);
        EXPECT_EQ(coinLabel->text, ticket ? "9" : "8");
        EXPECT_EQ(crystalLabel->text, "101");
        EXPECT_EQ(stats->coins, cha->coins);
        EXPECT_EQ(stats->crystals, 101.0f);
        world->destroy(coin);
        world->destroy(crystal);
        world->destroy(body());
        frames(1);
    }
}

TEST_F(CharacterMovement, AHeartAtFullHealthIsClampedBackByTheNextFrameStep) {
    spawnCharacter();
    // Sits on the character's own object and needs the character's handler to have run first,
    // since it expects the raised count of 7.
    auto& probe = body().add<HeartsAtContact>();
    probe.cha = cha;
    ASSERT_EQ(cha->Health, 6);
    touch("Heart");
    frames(2);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0], 7);  // the contact raised it above capacity
    EXPECT_EQ(cha->Health, 6);
}

TEST_F(CharacterMovement, ThroughARiftAndBack) {
    auto& camera = world->create("Main Camera");
    auto& ripple = camera.add<game::RipplePostProcessor>();
    auto& effect = camera.add<eng::RippleEffect>();
    ripple.RippleMaterial = &effect;
    auto& darkButton = world->create("Power Dark");
    darkButton.add<eng::Button>();
    const eng::Template sparkle{"RiftSparkle", {}};
    spawnCharacter([&](game::character& c) {
        c.riftEffect = &sparkle;
        c.CamRipple = &ripple;
        c.ButtonDark = &darkButton;  // the light button is left out: a missing one is skipped
    });
    rb().gravityScale = 0;
    const float upspeed = cha->upspeed;

    auto rift = [&] {
        eng::Object& r = touch("Rift", "Rift");
        // The box is thin and tall, so the character meets it at any height within 20 units. Half
        // its width and the radius of 0.4 make 0.5, so at 0.6 ahead the two start 0.1 apart and
        // the character really enters. Both changes come before the next frame, so nothing touches
        // it where touch first put it.
        r.get<eng::BoxCollider2D>()->size = {0.2f, 40};
        r.setPosition(body().position() + eng::Vec3{0.6f, 0, 0});
        return &r;
    };
    eng::Object* first = rift();
    // From a speed of 2, rising by 2 per second, 20 frames cover about 0.8 units. That is past the
    // 0.1 to the near edge and short of the 1.1 needed to leave the far one.
    frames(20);  // in
    EXPECT_TRUE(cha->top);
    EXPECT_TRUE(cha->RiftColition);
    EXPECT_EQ(cha->upspeed, -upspeed);
    // Turned 180 degrees about X: upside down, still facing right.
    EXPECT_TRUE(eng::Vec3::approx(body().up(), {0, -1, 0}));
    EXPECT_TRUE(eng::Vec3::approx(body().right(), {1, 0, 0}));
    EXPECT_TRUE(playing("RiftPass"));
    EXPECT_GT(effect.getFloat("_Amount"), 0.0f);
    EXPECT_FALSE(darkButton.get<eng::Button>()->interactable);
    EXPECT_FALSE(physics->layersCollide(8, 9));
    frames(30);  // and out
    EXPECT_FALSE(cha->RiftColition);
    EXPECT_TRUE(cha->hasPassedThroughRift);
    EXPECT_NE(world->find("RiftSparkle"), nullptr);
    world->destroy(*first);

    // Rift invulnerability: one second without enemy contacts, then two more before another window.
    frames(20);
    // By now 70 frames, about 1.17 s, have passed since the rift was placed, so enemy contacts are
    // back while the flag still holds off another window.
    EXPECT_TRUE(physics->layersCollide(8, 9));
    EXPECT_TRUE(physics->layersCollide(8, 15));
    EXPECT_TRUE(cha->invulnerableRiftActive);
    // Brings the total to 220 frames, about 3.7 s, beyond the three seconds of window and wait, so
    // the flag has cleared before the second rift is placed.
    frames(150);
    EXPECT_FALSE(cha->invulnerableRiftActive);

    rift();
    frames(60);  // back
    EXPECT_FALSE(cha->top);
    EXPECT_EQ(cha->upspeed, upspeed);
    EXPECT_TRUE(eng::Vec3::approx(body().up(), {0, 1, 0}));
    EXPECT_TRUE(eng::Vec3::approx(body().right(), {1, 0, 0}));
}

TEST_F(CharacterMovement, RiftExitTurnsGravityAround) {
    spawnCharacter();
    cha->Fall();
    ASSERT_EQ(rb().gravityScale, 2.0f);
    // This rift is left at the character's position, so they overlap from the start and the frames
    // below carry the character out of it.
    eng::Object& r = touch("Rift", "Rift");
    r.get<eng::BoxCollider2D>()->size = {0.2f, 40};
    frames(60);
    EXPECT_TRUE(cha->top);
    EXPECT_EQ(rb().gravityScale, -2.0f);  // gravity now pulls the mirrored world toward the line y = 0
}

TEST_F(CharacterMovement, GravityOfRiseAndSinkByWorldAndRune) {
    struct Case {
        const char* what;
        Rune rune;
        bool top;
        bool rise;
        float gravity;
    };
    // The base is 2, negated in the mirrored world. The float rune makes a rise 0, the fall rune
    // doubles a sink to 2 * 2 = 4, and the last two rows show that neither touches the other's
    // move.
    const Case cases[] = {
        {"rise, normal world", Rune::Default, false, true, 2},
        {"rise, mirrored world", Rune::Default, true, true, -2},
        {"rise with the float rune", Rune::FloatRune, false, true, 0},
        {"rise with the float rune, mirrored", Rune::FloatRune, true, true, 0},
        {"sink, normal world", Rune::Default, false, false, 2},
        {"sink, mirrored world", Rune::Default, true, false, -2},
        {"sink with the fall rune", Rune::FallRune, false, false, 4},
        {"sink with the fall rune, mirrored", Rune::FallRune, true, false, -4},
        {"sink with the float rune", Rune::FloatRune, false, false, 2},
        {"rise with the fall rune", Rune::FallRune, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wear(c.rune);
        spawnCharacter();
        cha->top = c.top;
        if (c.rise)
            cha->Float();
        else
            cha->Fall();
        EXPECT_EQ(rb().gravityScale, c.gravity);
        world->destroy(body());
        frames(1);
    }
}

TEST_F(CharacterMovement, TheRiseFlagSurvivesSinkingOnlyInTheMirroredWorld) {
    for (bool top : {false, true}) {
        SCOPED_TRACE(top);
        spawnCharacter();
        cha->top = top;
        cha->Float();
        EXPECT_TRUE(cha->ForceFloat);
        // Clears the rise flag in the normal world and leaves it set in the mirrored one, where
        // IsFalling then reads true as well.
        cha->Fall();
        EXPECT_EQ(cha->ForceFloat, top);
        frames(1);
        EXPECT_EQ(body().get<eng::Animator>()->getBool("IsFalling"), top);
        // The fixture's graph starts with this at true, so false shows that the character has
        // cleared it.
        EXPECT_FALSE(body().get<eng::Animator>()->getBool("start"));
        world->destroy(body());
        frames(1);
    }
}

TEST_F(CharacterMovement, TheFloatRuneLetsTheRiseGoUnopposed) {
    wear(Rune::FloatRune);
    spawnCharacter();
    rb().setVelocity({});
    const float y = body().position().y;
    for (int i = 0; i < 30; ++i) {
        cha->Float();
        frames(1);
    }
    EXPECT_GT(body().position().y, y);
    EXPECT_GT(rb().velocity().y, 0.0f);
}

TEST_F(CharacterMovement, HangsInTheAirWhileTheEndHouseIsShowing) {
    spawnCharacter();
    frames(10);  // falling by now
    stats->spawnHouse = true;
    cha->Fall();
    frames(1);
    // Read after one frame, so a fall already under way has been stopped before the height is
    // taken.
    const float y = body().position().y;
    const float x = body().position().x;
    for (int i = 0; i < 60; ++i) {
        cha->Fall();
        frames(1);
    }
    EXPECT_FLOAT_EQ(body().position().y, y);
    EXPECT_EQ(rb().velocity().y, 0.0f);
    EXPECT_GT(body().position().x, x);  // it still flies on to the house
}

// No frame runs between setting the speed and reading it, so gravity has no part in the result.
// The first call zeroes the fall of -5 and drops the flag; the second, finding no flag, leaves -5
// alone.
TEST_F(CharacterMovement, TheFirstRiseAfterARiftStartsFromRestOnce) {
    spawnCharacter();
    cha->hasPassedThroughRift = true;
    rb().setVelocity({0, -5});
    cha->Float();
    EXPECT_EQ(rb().velocity().y, 0.0f);
    EXPECT_FALSE(cha->hasPassedThroughRift);
    rb().setVelocity({0, -5});
    cha->Float();
    EXPECT_EQ(rb().velocity().y, -5.0f);
}

TEST_F(CharacterMovement, TouchingJumpHeightForgetsTheRift) {
    spawnCharacter();
    cha->hasPassedThroughRift = true;
    touch("Untagged", "jumpHeight");
    frames(2);
    EXPECT_FALSE(cha->hasPassedThroughRift);
}

TEST_F(CharacterMovement, SilenceZonesSilenceWhileInside) {
    spawnCharacter();
    rb().gravityScale = 0;
    eng::Object& zone = touch("Untagged", "Silence");
    frames(2);
    EXPECT_TRUE(cha->silenced);
    // Switching the zone off ends the contact without moving the character, and two frames let
    // that end be delivered.
    zone.setActive(false);
    frames(2);
    EXPECT_FALSE(cha->silenced);
}

TEST_F(CharacterMovement, StartUpTakesTheRunFromTheStateObject) {
    // Both values are set before the spawn. The start-up takes the capacity of 4 over the authored
    // 9; the 2 saved hearts come in only through SetSavedStats.
    stats->numOfHearts = 4;
    stats->SaveCurrentHearts = 2;
    spawnCharacter([](game::character& c) {
        c.Health = 9;
        c.endlevel = true;
    });
    EXPECT_EQ(cha->Health, 4);
    EXPECT_EQ(cha->NumOfHearts, 4);
    EXPECT_FALSE(cha->endlevel);
    cha->SetSavedStats();  // a resumed run, after the start-up
    frames(1);
    EXPECT_EQ(cha->Health, 2);
}

TEST_F(CharacterMovement, TheAlternateWorldsRuneGrantsTheMissingRunItemsWhateverIsHeld) {
    struct Case {
        const char* what;
        bool held[5];  // coin ticket, feather, mana jar, extra hearts, portal boost
    };
    const Case cases[] = {
        {"nothing held", {false, false, false, false, false}},
        {"the feather held", {false, true, false, false, false}},
        {"everything held", {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wear(Rune::AlternateWorldsRune);
        stats->Rune2 = Rune::ShieldRune;  // a later start-up step still runs
        // Same order as held in the case table, so index i sets the flag that column names.
        bool* flags[] = {&stats->CoinTicket, &stats->fenixFeather, &stats->ManaJar, &stats->ExtraHearts,
                         &stats->PortalBoost};
        for (int i = 0; i < 5; ++i) *flags[i] = c.held[i];
        spawnCharacter();
        for (bool* f : flags) EXPECT_TRUE(*f);
        EXPECT_TRUE(cha->RuneShielded);
        EXPECT_EQ(cha->Health, stats->numOfHearts);
        world->destroy(body());
        frames(1);
    }
}

TEST_F(CharacterMovement, TheKickVisualHidesWhenItsTimeRunsOut) {
    eng::Object& kick = world->create("Kick");
    spawnCharacter([&](game::character& c) { c.kickObject = &kick; });
    // Set to its maximum by hand, the time counts down from there: still shown after 0.9 s and
    // gone after 1.1 s, so the maximum has to lie between the two.
    cha->KickObjectTime = cha->maxKickObjectTime;  // a kick shows it
    seconds(0.9);
    EXPECT_TRUE(kick.activeSelf());
    seconds(0.2);
    EXPECT_FALSE(kick.activeSelf());
}
