// The Final Battle's second phase in the real rig: the start that cannot be died in, the shield and
// what gets through it, the laser's rhythm, the hand groups and their missiles, and the ending.

#include "bosses/final_battle/final_battle_fixture.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/bosses/shadow_mage/shadow_hand_group.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/bosses/shadow_mage/shadow_mage_missle.hpp"
#include "game/bosses/shadow_mage/shadow_shield.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "game/state/save_json.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace finaltest {
namespace {

using content::final_battle::kShadowMageHealth;

class ShadowMageFight : public FinalBattleFixture {
protected:
    eng::Object& head() { return fight.shadowMage->gameObject(); }
    eng::Animator& anim() { return *head().get<eng::Animator>(); }
    // The shield broken by a shadow arrow's tag touching it; the toucher is taken away at once.
    void breakShield() {
        eng::Object& arrow = toucher("Arrow", "FinalBossToken", game::layers::kCharacterProyectile, head().position());
        frames(2);
        world->destroy(arrow);
        frames(1);
    }
    void holdHealth() { fight.shadowHealth->health = fight.shadowHealth->maxHealth; }
};

TEST_F(ShadowMageFight, WaitsHiddenAndCannotDieUntilItHasFilledItsBar) {
    fight.shadowHealth->health = 0;
    seconds(3);
    EXPECT_TRUE(head().activeSelf());
    EXPECT_TRUE(anim().isInState("Waiting"));
    EXPECT_FALSE(fight.shadowMage->hitArea->enabled()) << "there, but not to be hit";

    fight.blueMage->gameObject().setActive(false);
    fight.shadowMage->ShadowMageStart();
    const double start = now();
    frames(1);
    EXPECT_TRUE(anim().isInState("Transform"));
    while (now() < start + 5 - kFrame) {
        frames(1);
        EXPECT_FALSE(anim().isInState("Death"));
    }
    frames(2);
    EXPECT_TRUE(fight.healthBar->activeSelf());
    EXPECT_LE(fight.shadowHealth->health, 1 + 4 * 2);
    // Four a step until full; only then the fight.
    float last = fight.shadowHealth->health;
    while (!fight.shadowMage->healed) {
        EXPECT_FALSE(fight.shadowMage->bossCanDie);
        EXPECT_FALSE(fight.shield->gameObject().activeSelf());
        frames(1);
        const float h = fight.shadowHealth->health;
        if (h < kShadowMageHealth) {
            EXPECT_FLOAT_EQ(h - last, 4);
        }
        last = h;
        ASSERT_LT(now(), start + 10);
    }
    EXPECT_TRUE(fight.shadowMage->bossCanDie);
    EXPECT_TRUE(fight.shield->gameObject().activeSelf());
    EXPECT_TRUE(fight.shield->isShielded);
    EXPECT_TRUE(fight.spawnerUp->gameObject().activeSelf());
    EXPECT_TRUE(fight.spawnerDown->gameObject().activeSelf());
    EXPECT_TRUE(fight.tokenSpawner->activeSelf());
}

struct ShieldCase {
    const char* name;
    bool broken;
    bool shotSwallowed;
    float laserCost, handCost;
};

class ShadowShieldCases : public ShadowMageFight, public testing::WithParamInterface<ShieldCase> {};

TEST_P(ShadowShieldCases, TheShieldSwallowsShotsAndSparesTheMageItsOwnAttacks) {
    const ShieldCase& c = GetParam();
    startShadowPhase();
    quietSpawners();
    if (c.broken) breakShield();
    ASSERT_EQ(fight.shield->isShielded, !c.broken);

    // A player shot flying at the head meets the shield first.
    eng::Object& shot = toucher("Carrot", "character proyectile", game::layers::kCharacterProyectile,
                                head().position() + eng::Vec3{-4, 0, 0});
    shot.get<eng::Rigidbody2D>()->setVelocity({12, 0});
    seconds(0.25);
    EXPECT_EQ(!shot.activeSelf(), c.shotSwallowed) << c.name;
    world->destroy(shot);

    // The laser: its cost comes as the beam closes.
    holdHealth();
    const float before = fight.shadowHealth->health;
    while (!fight.laser->activeSelf()) frames(1);
    auto* laser = fight.laser->get<eng::Animator>();
    while (!laser->isInState("Closing")) frames(1);
    EXPECT_FLOAT_EQ(before - fight.shadowHealth->health, c.laserCost) << c.name;

    // A group's hands: each attack costs the mage while its shield is down.
    holdHealth();
    const float beforeHands = fight.shadowHealth->health;
    fight.spawnerUp->gameObject().setActive(true);
    eng::Object* group = world->instantiate("Prefabs/ShadowHands Column (Up)", fight.spawnerUp->gameObject().position());
    ASSERT_NE(group, nullptr);
    frames(1);
    const int passes = group->get<game::ShadowHandGroup>()->attackPasses;
    seconds(0.5 * 3 * passes + 0.05);
    EXPECT_FLOAT_EQ(beforeHands - fight.shadowHealth->health, c.handCost * 3 * passes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Shield, ShadowShieldCases,
                         testing::Values(ShieldCase{"up", false, true, 0, 0}, ShieldCase{"down", true, false, 5, 2}),
                         [](const testing::TestParamInfo<ShieldCase>& info) { return std::string(info.param.name); });

TEST_F(ShadowMageFight, ABrokenShieldLetsASecondArrowThroughAndComesBackFifteenToSeventeenSecondsAfterTheFirst) {
    startShadowPhase();
    quietSpawners();
    breakShield();
    const double broken = now();
    ASSERT_FALSE(fight.shield->isShielded);
    seconds(1);
    EXPECT_FALSE(fight.shield->Col2D->enabled());
    breakShield();  // the collider is off: nothing happens, and its clock is not started again
    EXPECT_FALSE(fight.shield->isShielded);
    while (!fight.shield->isShielded && now() < broken + 20) frames(1);
    EXPECT_GE(now(), broken + 15 - 0.05);
    EXPECT_LE(now(), broken + 17 + 0.05);
    frames(1);
    EXPECT_TRUE(fight.shield->Col2D->enabled());
}

TEST_F(ShadowMageFight, TheLaserBurnsFourAndAHalfSecondsClosesInOneAndAHalfAndKeepsOnePause) {
    startShadowPhase();
    quietSpawners();
    std::vector<double> on, closing, off;
    bool wasOn = false, wasClosing = false;
    while (off.size() < 3 && now() < 60) {
        frames(1);
        holdHealth();
        const bool isOn = fight.laser->activeSelf();
        const bool isClosing = isOn && fight.laser->get<eng::Animator>()->isInState("Closing");
        if (isOn && !wasOn) on.push_back(now());
        if (isClosing && !wasClosing) closing.push_back(now());
        if (!isOn && wasOn) off.push_back(now());
        wasOn = isOn;
        wasClosing = isClosing;
    }
    ASSERT_EQ(off.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(closing[i] - on[i], 4.5, 2 * kFrame);
        EXPECT_NEAR(off[i] - closing[i], 1.5, 2 * kFrame);
    }
    const double pause = on[1] - off[0];
    EXPECT_GE(pause, 3 - 2 * kFrame);
    EXPECT_LE(pause, 5 + 2 * kFrame);
    EXPECT_NEAR(on[2] - off[1], pause, 2 * kFrame) << "one pause drawn for the whole fight";
}

TEST_F(ShadowMageFight, AGroupOfThreeHandsWithTwoPassesFiresSixMissilesHalfASecondApartThenLeaves) {
    startShadowPhase();
    quietSpawners();
    game::EnemySpawner& spawner = *fight.spawnerUp;
    eng::Object* group = nullptr;
    for (int tries = 0; tries < 20; ++tries) {
        // Beside the spawner rather than in its container, which would have it draw its next group.
        group = world->instantiate("Prefabs/ShadowHands Column (Up)", spawner.gameObject().position());
        frames(1);
        if (group->get<game::ShadowHandGroup>()->attackPasses == 2) break;
        world->destroy(*group);
        frames(1);
        group = nullptr;
    }
    ASSERT_NE(group, nullptr) << "no group drew two passes";
    const double start = now() - kFrame;
    EXPECT_FLOAT_EQ(spawner.enemyCount, 3);

    std::set<game::shadowMageMissle*> out;
    std::vector<double> made, lifetimes;
    std::vector<std::pair<game::shadowMageMissle*, double>> flying;
    eng::Ref<eng::Object> groupRef(group);
    double gone = 0;
    while (now() < start + 9) {
        frames(1);
        std::set<game::shadowMageMissle*> nowOut;
        for (auto* m : world->findComponents<game::shadowMageMissle>()) nowOut.insert(m);
        for (auto* m : nowOut)
            if (!out.count(m)) {
                made.push_back(now());
                flying.emplace_back(m, now());
            }
        for (auto it = flying.begin(); it != flying.end();)
            if (!nowOut.count(it->first)) {
                lifetimes.push_back(now() - it->second);
                it = flying.erase(it);
            } else {
                ++it;
            }
        out = nowOut;
        if (!groupRef && gone == 0) gone = now();
    }
    ASSERT_EQ(made.size(), 6u);
    // Hand k starts 0.5 s after the one before; its missile leaves 1.5 s after it starts.
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(made[k] - start, 0.5 * double(k + 1) + 1.5, 2 * kFrame) << k;
    // Each destroyed by its hand 2 s on, never by a 5 s timer of an earlier life of its copy.
    ASSERT_EQ(lifetimes.size(), 6u);
    for (double l : lifetimes) EXPECT_NEAR(l, 2, 2 * kFrame);
    // The last hand starts at 3 s; 1.5 s later the hands leave; 1.5 s after that the group is gone.
    EXPECT_NEAR(gone - start, 3 + 1.5 + 1.5, 2 * kFrame);
    EXPECT_FLOAT_EQ(spawner.enemyCount, 0);
}

// The fight's missile is authored slower than the component's 30 a second, so a player can read it.
TEST_F(ShadowMageFight, AShadowMissileFliesAlongItsLeftAtItsSpeed) {
    eng::Object* m = world->instantiate("Prefabs/MageShadowMissle", {0, 2, 0}, eng::Quat::euler(0, 0, 20));
    ASSERT_NE(m, nullptr);
    const float speed = m->get<game::shadowMageMissle>()->speed;
    EXPECT_EQ(speed, 10);
    frames(1);
    const eng::Vec3 from = m->position();
    seconds(0.2);
    const eng::Vec3 d = m->position() - from;
    EXPECT_NEAR(d.x, -speed * 0.2 * std::cos(20 * eng::kDeg2Rad), 0.2);
    EXPECT_NEAR(d.y, -speed * 0.2 * std::sin(20 * eng::kDeg2Rad), 0.2);
}

TEST_F(ShadowMageFight, ItsDeathWhitensTheScreenSavesTheVictoryAndLoadsTheCredits) {
    startShadowPhase();
    fight.shadowHealth->health = 0;
    frames(2);
    EXPECT_TRUE(anim().isInState("Death"));
    EXPECT_FALSE(fight.spawnerUp->gameObject().activeSelf());
    EXPECT_FALSE(fight.spawnerDown->gameObject().activeSelf());
    const double died = now();
    // The death clip calls FadeToWhite once, whatever the "Death" set every frame.
    while (now() < died + 0.7) frames(1);
    auto saved = game::readSaveJson(readFile("player.text")).record;
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->levelReached, 7);
    EXPECT_EQ(stats->LevelReached, 7);
    seconds(1.05);
    EXPECT_FLOAT_EQ(white->alpha, 1);
    EXPECT_FALSE(stats->bossDead);
    EXPECT_TRUE(head().activeSelf());
    // Then 2 s of white; in the step that marks the boss dead the mage goes and the credits load.
    eng::Ref<eng::Object> mage(&head());
    while (!stats->bossDead && now() < died + 5) frames(1);
    ASSERT_TRUE(stats->bossDead);
    EXPECT_NEAR(now() - died, 0.6 + 1 + 2, 0.05);
    EXPECT_TRUE(!mage || !mage->activeSelf());
    for (int i = 0; i < 10 && !world->scenes().isActive("Credits"); ++i) frames(1);
    EXPECT_TRUE(world->scenes().isActive("Credits"));
}

}  // namespace

// Dissolve's own pace: 0.01 every 3 s while there is any left, then the mage goes and the credits load.
TEST_F(ShadowMageFight, DissolveLowersTheAmountEveryThreeSecondsThenLeavesForTheCredits) {
    startShadowPhase();
    quietSpawners();
    game::ShadowMage& mage = *fight.shadowMage;
    eng::Ref<eng::Object> head(&mage.gameObject());  // gone with the scene once the credits load
    mage.TransformDissolve = 0.03f;
    mage.Dissolve();
    seconds(3.05);
    EXPECT_NEAR(mage.TransformDissolve, 0.02f, 1e-4);
    seconds(6);
    EXPECT_LE(mage.TransformDissolve, 1e-4f);
    EXPECT_TRUE(head->activeSelf());
    EXPECT_FALSE(world->scenes().isActive("Credits"));
    seconds(3.1);
    EXPECT_TRUE(!head || !head->activeSelf());
    frames(5);
    EXPECT_TRUE(world->scenes().isActive("Credits"));
}

}  // namespace finaltest
