/*
 * Steps an enemy's health component frame by frame and checks its starting value, its cut back to
 * full, the window after a hit and the money bag's drops. A strike opens the window at the next
 * frame update, while plain damage leaves it shut. Results are read after a frame has run, because
 * the component acts on hits and limits in its update.
 */
#include "enemies/common/enemy_fixture.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/common/enemy_health.hpp"

#include <gtest/gtest.h>

using enemytest::EnemyFixture;
using game::EnemyHealth;

namespace {

struct HealthCase {
    const char* name;
    game::Rune rune1, rune2;
    bool isBoss;
    float expected;
};

class EnemyHealthTest : public EnemyFixture {
protected:
    EnemyHealth& spawn(float maxHealth = 40, bool isBoss = false) {
        eng::Object& o = enemyBody({5, 2, 0}, maxHealth);
        EnemyHealth& h = *o.get<EnemyHealth>();
        // Set before the first frame runs, so the starting health is worked out with the boss flag
        // already in place.
        h.isBoss = isBoss;
        frames(1);  // first activation
        return h;
    }
};

}  // namespace

TEST_F(EnemyHealthTest, StartsFullUnlessTheDestructionRuneWeakensAnOrdinaryEnemy) {
    const HealthCase cases[] = {
        {"no rune", game::Rune::Default, game::Rune::MagnetRune, false, 40},
        {"rune in slot 1", game::Rune::DestructionRune, game::Rune::Default, false, 30},
        {"rune in slot 2", game::Rune::ManaRune, game::Rune::DestructionRune, false, 30},
        {"boss spared", game::Rune::DestructionRune, game::Rune::Default, true, 40},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.name);
        stats->Rune1 = c.rune1;
        stats->Rune2 = c.rune2;
        EnemyHealth& h = spawn(40, c.isBoss);
        EXPECT_FLOAT_EQ(h.health, c.expected);
        ASSERT_TRUE(h.healthSlider);
        // The bar's top stays at the unweakened 40, so a weakened enemy shows as 30 of 40.
        EXPECT_FLOAT_EQ(h.healthSlider->maxValue(), 40);
        EXPECT_FLOAT_EQ(h.healthSlider->value(), c.expected);
    }
}

TEST_F(EnemyHealthTest, HealthAboveFullIsCutBackAndDamageIsNotClampedAtZero) {
    EnemyHealth& h = spawn(40);
    h.maxHealth = 25;
    frames(1);
    EXPECT_FLOAT_EQ(h.health, 25);
    h.TakeDamage(30);
    frames(1);
    EXPECT_FLOAT_EQ(h.health, -5);
    EXPECT_FALSE(h.Hit);
    EXPECT_FALSE(h.CanSpawnHeal);  // damage alone opens no hit window
}

TEST_F(EnemyHealthTest, EachHitReopensTheSixSecondWindow) {
    EnemyHealth& h = spawn();
    h.Strike(1);
    frames(1);
    EXPECT_FALSE(h.Hit);  // cleared by the next frame update
    EXPECT_TRUE(h.CanSpawnHeal);
    seconds(4);
    h.Strike(1);  // 4 s after the first: the window now ends 6 s after this one
    // This is 9.9 s after the first strike, past that strike's own six seconds, but only 5.9 s
    // after the second.
    seconds(5.9);
    EXPECT_TRUE(h.CanSpawnHeal);
    seconds(0.2);
    EXPECT_FALSE(h.CanSpawnHeal);
}

TEST_F(EnemyHealthTest, TheWindowRunsOnGameTime) {
    EnemyHealth& h = spawn();
    h.Strike(1);
    frames(1);
    world->clock().timeScale = 0;
    // At a time scale of zero these frames add no game time, so nearly all of the window is still
    // left afterwards.
    seconds(10);
    EXPECT_TRUE(h.CanSpawnHeal);
    world->clock().timeScale = 1;
    seconds(6.1);
    EXPECT_FALSE(h.CanSpawnHeal);
}

TEST_F(EnemyHealthTest, AMoneyBagDropsOnceForEachFrameItWasHit) {
    static int drops = 0;
    // The static outlives the test, so a repeated run in the same process has to start from zero.
    drops = 0;
    static const eng::Template money{"Money", [](eng::Object&) { ++drops; }};
    EnemyHealth& h = spawn();
    h.MoneyBag = true;
    h.EnemyMoneyPrefab = &money;
    h.Strike(1);
    h.Strike(1);  // two strikes in one frame: one drop
    frames(1);
    frames(3);
    h.Strike(1);
    frames(1);
    EXPECT_EQ(drops, 2);
    h.EnemyMoneyPrefab = nullptr;  // a bag with no template drops nothing
    h.Strike(1);
    frames(1);
    EXPECT_EQ(drops, 2);
}
