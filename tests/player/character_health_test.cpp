// Hearts, shields, poison, revival and death of the character, with real contacts from enemy shots.

#include "player/character_fixture.hpp"

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/damage_time.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace playertest;
using game::Rune;

namespace {

// An effect template whose copies are counted, with a particle system whose start colour can be read.
struct Effect {
    std::string name;
    eng::Template recipe{name, [](eng::Object& root) { root.add<eng::ParticleSystem>(); }};
    explicit Effect(std::string n) : name(std::move(n)) { recipe.name = name; }
    // Looks at root objects only, so a copy parented to another object is not counted. Copies
    // waiting to be destroyed are skipped too, which keeps a count right straight after a destroy.
    std::vector<eng::Object*> copies(eng::World& world) const {
        std::vector<eng::Object*> out;
        for (eng::Object* o : world.roots())
            if (o->name == name && !o->isDestroyPending()) out.push_back(o);
        return out;
    }
};

// A visual whose animation leaves "Idle" for "Played" when the trigger is set.
eng::Animator& animatedBy(eng::Object& o, const std::string& trigger) {
    auto& a = o.add<eng::Animator>();
    // The trigger is the only way out of Idle, so finding the animator in Played proves that it
    // was set.
    a.graph = eng::GraphBuilder().trigger(trigger).state("Idle").state("Played").transition("Idle", "Played").when(trigger).build();
    return a;
}

class CharacterHealth : public CharacterFixture {
protected:
    Effect damage{"Damage"}, block{"Block"}, heal{"Heal"}, poisonDamage{"PoisonDamage"};

    // The extra function runs after the four effects are assigned, so a test can replace one of
    // them.
    game::character& spawnAuthored(const std::function<void(game::character&)>& more = {}) {
        return spawnCharacter([&](game::character& c) {
            c.DamageEffect = &damage.recipe;
            c.BlockEffect = &block.recipe;
            c.HealEffect = &heal.recipe;
            c.PoisonDamageeffect = &poisonDamage.recipe;
            if (more) more(c);
        });
    }
    // One shot reaches the character in the next physics step and is then taken away.
    void hitBy(int damage = 1, bool poison = false, float poisonTime = 0) {
        // Two frames let the contact be delivered, and a third follows the destroy, so a call
        // moves the world on by three frames, 0.05 s at the default frame time.
        eng::Object& shot = enemyShot(damage, poison, poisonTime);
        frames(2);
        world->destroy(shot);
        frames(1);
    }
    eng::Rigidbody2D& rb() { return *body().get<eng::Rigidbody2D>(); }
    // Layer 8 is the character's and 15 the enemy shots'. Each of the two checks needs layers 9
    // and 15 to agree, so if just one were switched both would return false; they are not
    // opposites.
    bool contactsOn() { return physics->layersCollide(8, 9) && physics->layersCollide(8, 15); }
    bool contactsOff() { return !physics->layersCollide(8, 9) && !physics->layersCollide(8, 15); }
};

}  // namespace

// Six hearts less 2 leave 4. The last check comes after 3 + 30 + 54 = 87 frames, 1.45 s of real
// time, which leaves room for the game time lost to the hit stop.
TEST_F(CharacterHealth, AHitCostsItsDamageAndOpensOneSecondWithoutEnemyContacts) {
    spawnAuthored();
    rb().gravityScale = 0;
    hitBy(2);
    EXPECT_EQ(cha->Health, 4);
    EXPECT_TRUE(cha->InvulnerableHitActive);
    EXPECT_TRUE(contactsOff());
    EXPECT_TRUE(playing("BunnyHit"));
    ASSERT_EQ(damage.copies(*world).size(), 1u);
    EXPECT_EQ(damage.copies(*world)[0]->get<eng::ParticleSystem>()->startColor, eng::Color::white());
    // Hit stop: game time slowed at the hit, back to normal within about a third of a second.
    EXPECT_LT(world->clock().timeScale, 0.2f);
    seconds(0.5);
    EXPECT_EQ(world->clock().timeScale, 1.0f);
    // The window runs on game time, which the hit stop slowed: it ends a little after 1 s of real time.
    seconds(0.9);
    EXPECT_FALSE(cha->InvulnerableHitActive);
    EXPECT_TRUE(contactsOn());
}

TEST_F(CharacterHealth, AShotWithoutADamageRecordCostsOneHeartAndSaysSo) {
    testing_support::LogCapture log;
    spawnAuthored();
    hitBy(-1);
    EXPECT_EQ(cha->Health, 5);
    EXPECT_TRUE(log.contains("No Poroyectile found"));
}

TEST_F(CharacterHealth, APoisonedCastDuringTheHitWindowCostsAHeartWithoutExtendingIt) {
    spawnAuthored();
    rb().gravityScale = 0;
    eng::Object& shot = enemyShot(1, true, 5);
    while (!cha->InvulnerableHitActive) frames(1);
    // Game time, so the slowdown of the hit stop does not count toward the measured window.
    const double hitAt = world->clock().time();
    world->destroy(shot);
    ASSERT_TRUE(cha->isPoisoned);
    while (world->clock().time() < hitAt + 0.5) frames(1);
    // Cast halfway through the window. The shot took one heart and the poison takes the second, 6
    // - 1 - 1 = 4. A cast that restarted the window would end it near 1.5 s and fail the check
    // below, whose 0.02 s allowance is little more than one frame.
    cha->DarkPower();
    EXPECT_EQ(cha->Health, 4);
    EXPECT_FALSE(cha->isPoisoned);
    while (cha->InvulnerableHitActive) frames(1);
    // One second of game time after the first hit, to the frame.
    EXPECT_NEAR(world->clock().time() - hitAt, 1.0, 0.02);
    EXPECT_TRUE(contactsOn());
}

TEST_F(CharacterHealth, ThePoisonRuleOfEachCast) {
    struct Case {
        const char* what;
        std::function<void(game::character&)> cast;
        bool shieldAbsorbs;
        int heartsLost;
        size_t poisonEffects;
    };
    // Each row clears the poison, but the price differs: a light tap spawns no effect and is free
    // while the shield would heal, whereas a dark tap pays either way, and both holds pay and show
    // the effect.
    const Case cases[] = {
        {"light tap", [](game::character& ch) { ch.LightPower(); }, false, 1, 0},
        {"light tap while the shield would heal", [](game::character& ch) { ch.LightPower(); }, true, 0, 0},
        {"dark tap", [](game::character& ch) { ch.DarkPower(); }, false, 1, 1},
        {"dark tap while the shield would heal", [](game::character& ch) { ch.DarkPower(); }, true, 1, 1},
        {"light hold", [](game::character& ch) { ch.LightPowerHold(); }, false, 1, 1},
        {"dark hold", [](game::character& ch) { ch.DarkPowerHold(); }, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spawnAuthored();
        cha->isPoisoned = true;
        cha->poisonTime = 3;
        cha->ShieldHealthAbsorb = c.shieldAbsorbs;
        c.cast(*cha);
        EXPECT_EQ(cha->Health, 6 - c.heartsLost);
        EXPECT_FALSE(cha->isPoisoned);
        EXPECT_EQ(poisonDamage.copies(*world).size(), c.poisonEffects);
        c.cast(*cha);  // spent: the next cast costs nothing
        EXPECT_EQ(cha->Health, 6 - c.heartsLost);
        // The copies are roots of the world and do not go with the character's body, so they are
        // removed by hand or the next row would count them.
        for (eng::Object* o : poisonDamage.copies(*world)) world->destroy(*o);
        world->destroy(body());
        frames(1);
        world->clock().timeScale = 1;
    }
}

TEST_F(CharacterHealth, PoisonWearsOffAndItsEffectGoes) {
    eng::Object& cloud = world->create("Poisoned");
    spawnAuthored([&](game::character& c) { c.isPoisonedEffect = &cloud; });
    EXPECT_FALSE(cloud.activeSelf());
    rb().gravityScale = 0;
    hitBy(1, true, 2);
    EXPECT_TRUE(cha->isPoisoned);
    EXPECT_TRUE(cloud.activeSelf());
    seconds(2.5);  // game time runs slow for a moment after the hit
    EXPECT_FALSE(cha->isPoisoned);
    EXPECT_FALSE(cloud.activeSelf());
    EXPECT_EQ(cha->Health, 5);  // poison alone costs nothing
}

TEST_F(CharacterHealth, TheRuneShieldTakesTheFirstContact) {
    stats->Rune2 = Rune::ShieldRune;
    eng::Object& visual = world->create("RuneShield");
    visual.setActive(false);
    eng::Animator& visualAnimation = animatedBy(visual, "Break");
    auto& breakSound = world->create("ShieldBreak").add<eng::AudioSource>();
    breakSound.clip = std::make_shared<eng::AudioClip>("break", std::vector<int16_t>(44100));
    spawnAuthored([&](game::character& c) {
        c.RuneShield = &visual;
        c.shieldBreakAudio = &breakSound;
    });
    EXPECT_TRUE(cha->RuneShielded);
    EXPECT_TRUE(visual.activeSelf());
    rb().gravityScale = 0;
    hitBy(1);
    EXPECT_EQ(cha->Health, 6);
    EXPECT_FALSE(cha->RuneShielded);
    EXPECT_TRUE(visualAnimation.isInState("Played"));
    EXPECT_TRUE(breakSound.isPlaying());
    EXPECT_FALSE(cha->InvulnerableHitActive);  // the shield opens no window
    // The damage effect appears even though no heart is lost; its blue tint tells a shielded
    // contact from a plain hit, which leaves it white.
    ASSERT_EQ(damage.copies(*world).size(), 1u);
    EXPECT_EQ(damage.copies(*world)[0]->get<eng::ParticleSystem>()->startColor, (eng::Color{0.3f, 0.7f, 1, 1}));
    // With no window open the next shot lands at once, and with the shield gone it costs a heart,
    // 6 - 1 = 5.
    hitBy(1);
    EXPECT_EQ(cha->Health, 5);
}

TEST_F(CharacterHealth, TheDefenceShieldBlocksForASecondAndHealsOnce) {
    spawnAuthored();
    rb().gravityScale = 0;
    // Below full health, so the heal can show: 3 + 1 = 4 after two blocked shots, not 5.
    cha->Health = 3;
    cha->StartInvulnerablePower();
    cha->ShieldHealthAbsorb = true;
    hitBy(1);
    hitBy(1);
    EXPECT_EQ(cha->Health, 4);
    EXPECT_EQ(block.copies(*world).size(), 2u);
    // The count from copies would miss this one, as a child is not a root.
    ASSERT_EQ(body().childCount(), 1u);  // the heal effect rides on the character
    EXPECT_EQ(body().child(0)->name, "Heal");
    EXPECT_EQ(body().child(0)->localScale(), (eng::Vec3{0.7f, 0.7f, 0.7f}));
    // The two shots already used six frames, 0.1 s, so this passes the one-second mark.
    seconds(1.0);
    EXPECT_FALSE(cha->shielded);
    EXPECT_FALSE(cha->ShieldHealthAbsorb);
    hitBy(1);
    EXPECT_EQ(cha->Health, 3);
}

TEST_F(CharacterHealth, AFeatherRevivesAtFullHealthOnce) {
    stats->fenixFeather = true;
    stats->diedTimes = 3;
    eng::Object& deathScreen = world->create("Death Screen");
    deathScreen.setActive(false);
    eng::Object& feather = world->create("FenixFeather");
    eng::Animator& featherAnimation = animatedBy(feather, "FenixFeatherUsed");
    spawnAuthored([&](game::character& c) {
        c.DeathScreen = &deathScreen;
        c.FenixFeatherAnim = &feather;
    });
    hitBy(10);
    EXPECT_EQ(cha->Health, cha->NumOfHearts);
    EXPECT_FALSE(stats->fenixFeather);
    EXPECT_TRUE(featherAnimation.isInState("Played"));
    // The death screen would come one real second after a death, so two seconds are enough to show
    // that no death was started.
    seconds(2);
    EXPECT_FALSE(deathScreen.activeSelf());
    EXPECT_EQ(stats->diedTimes, 3.0f);
    EXPECT_EQ(world->clock().timeScale, 1.0f);
}

TEST_F(CharacterHealth, DeathRunsOncePerDeathAndShowsTheScreenAfterOneRealSecond) {
    struct Case {
        float diedBefore, diedAfter;
    };
    // The count goes up by one and stops at 50.
    for (const Case c : {Case{0, 1}, Case{49, 50}, Case{50, 50}}) {
        SCOPED_TRACE(c.diedBefore);
        stats->diedTimes = c.diedBefore;
        stats->RunInProgress = true;
        world->clock().timeScale = 1;
        eng::Object& ui = world->create("UI");
        eng::Object& pauseInterface = world->create("Pause Interface", &ui);
        eng::Object& pauseButton = world->create("Pause Button", &pauseInterface);
        eng::Object& deathScreen = world->create("Death Screen");
        deathScreen.setActive(false);
        spawnAuthored([&](game::character& ch) { ch.DeathScreen = &deathScreen; });

        hitBy(10);
        EXPECT_LE(cha->Health, 0);
        EXPECT_EQ(world->clock().timeScale, 0.0f);  // the hit stop does not bring time back
        EXPECT_FALSE(pauseButton.activeSelf());
        // Game time stands at zero here, so the death animation has to run on unscaled time to
        // move at all.
        EXPECT_TRUE(body().get<eng::Animator>()->updateMode == eng::AnimatorUpdateMode::UnscaledTime);
        EXPECT_TRUE(body().get<eng::Animator>()->getBool("Death"));
        EXPECT_FALSE(stats->RunInProgress);
        // With the frames of hitBy this is at most 0.95 s after the hit, and the next wait takes
        // it past one second.
        seconds(0.9);
        EXPECT_FALSE(deathScreen.activeSelf());
        seconds(0.2);
        EXPECT_TRUE(deathScreen.activeSelf());
        seconds(2);
        EXPECT_EQ(stats->diedTimes, c.diedAfter);  // dozens of frames at zero hearts, one death

        game::GameStats& reloaded = restart();  // what was saved
        EXPECT_FALSE(reloaded.RunInProgress);
        EXPECT_EQ(reloaded.diedTimes, c.diedAfter);
        // The pointers from before the restart belong to the old run: stats is set here,
        // buildLevel renews physics and audio, and the next spawn renews cha.
        stats = &reloaded;
        buildLevel();
    }
}

// The shot takes 10 from 6 hearts, and two seconds at or below zero pass without a death being
// counted or time being left stopped.
TEST_F(CharacterHealth, AnImmortalCharacterFliesOnAtZeroHearts) {
    spawnAuthored([](game::character& c) { c.IsInmortal = true; });
    hitBy(10);
    seconds(2);
    EXPECT_LE(cha->Health, 0);
    EXPECT_EQ(stats->diedTimes, 0.0f);
    EXPECT_EQ(world->clock().timeScale, 1.0f);
}

TEST_F(CharacterHealth, FlashingBlinksFiveTimesInTheWindowAndEndsWhite) {
    spawnAuthored();
    rb().gravityScale = 0;
    auto& sprite = *body().get<eng::SpriteRenderer>();
    eng::Object& shot = enemyShot(1);
    int blinks = 0;
    float alpha = sprite.color.a;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        if (i == 2) world->destroy(shot);
        // Counts only the step from visible to invisible, so a blink that lasts several frames is
        // counted once.
        if (sprite.color.a == 0 && alpha != 0) ++blinks;
        alpha = sprite.color.a;
    }
    EXPECT_EQ(blinks, 5);
    EXPECT_EQ(sprite.color, eng::Color::white());
}

TEST_F(CharacterHealth, HeartIconsShowTheHearts) {
    std::vector<eng::Ref<eng::Object>> icons;
    for (int i = 0; i < 8; ++i) {
        eng::Object& icon = world->create("Heart" + std::to_string(i));
        icon.add<eng::Animator>().graph = eng::GraphBuilder().boolean("Full").state("Idle").build();
        icons.emplace_back(&icon);
    }
    spawnAuthored([&](game::character& c) { c.hearts = icons; });
    rb().gravityScale = 0;
    hitBy(2);
    frames(1);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Six hearts of capacity show icons 0 to 5. After losing 2, icons 0 to 3 are full, 4 and 5
        // are shown empty, and 6 and 7 are hidden, so their flag is not checked.
        EXPECT_EQ(icons[i]->activeSelf(), i < 6);
        if (i < 6) {
            EXPECT_EQ(icons[i]->get<eng::Animator>()->getBool("Full"), i < 4);
        }
    }
}

TEST_F(CharacterHealth, NearTheStageEndNothingTouchesTheCharacterAnyMore) {
    spawnAuthored();
    rb().gravityScale = 0;
    // Set after the spawn, since the start-up clears this field.
    cha->endlevel = true;  // as the stage controller sets it
    frames(1);
    EXPECT_TRUE(contactsOff());
    hitBy(1);
    EXPECT_EQ(cha->Health, 6);
    // A hit window that ends meanwhile (here from poison on a cast) cannot switch contacts back on for good.
    cha->isPoisoned = true;
    cha->DarkPower();
    seconds(3);
    EXPECT_TRUE(contactsOff());
    hitBy(1);
    EXPECT_EQ(cha->Health, 5);  // the poison's heart only
}

TEST_F(CharacterHealth, TheStageEndWindowIsOneSequenceThatEndsAfterTwentySeconds) {
    spawnAuthored();
    rb().gravityScale = 0;
    frames(1);
    // Baseline taken before the stage end begins, so that a sequence started anew each frame would
    // show up as hundreds more.
    const size_t before = world->scheduler().runningCount();
    cha->endlevel = true;  // set for good: the controller sets it every frame from then on
    seconds(10);
    EXPECT_TRUE(contactsOff());
    EXPECT_LE(world->scheduler().runningCount(), before + 1) << "one window, not one per frame";
    seconds(10.2f);
    EXPECT_FALSE(contactsOff()) << "the window is twenty seconds long";
    // contactsOff is false as soon as one of the layers is back, so a real shot shows that the
    // enemy-shot layer is: 6 - 1 = 5.
    hitBy(1);
    EXPECT_EQ(cha->Health, 5);
}
