// The radish missile's choice of target at launch and its steering.

#include "player/casting_fixture.hpp"

#include "game/powers/radish_missile.hpp"

namespace playertest {
namespace {

class RadishMissiles : public CastingFixture {
protected:
    void SetUp() override {
        CastingFixture::SetUp();
        buildCasting(power(21, 1, 3), power(11));
    }
    // Takes a missile straight from the pool instead of casting, so it starts exactly at the given
    // point, without the cast's offset. A test that depends on the damage sets it itself.
    game::RadishMissile& launch(eng::Vec3 at) {
        eng::Object* o = pooler->SpawnFromPool("RadishMissle", at, {});
        EXPECT_NE(o, nullptr);
        return *o->get<game::RadishMissile>();
    }
};

// From the launch point the enemies are about 2.2, 1.1, 6.3 and 5 away. The two nearest are ruled
// out by world and by direction, which leaves the one at 5.
TEST_F(RadishMissiles, LaunchedOnTheLineOnlyChaseEnemiesAheadInTheNormalWorld) {
    const eng::Vec3 at{40, 0, 0};
    enemy(at + eng::Vec3{2, -1, 0});  // nearer, in the mirrored world
    enemy(at + eng::Vec3{-1, 0.5f, 0});  // nearer, behind
    Enemy ahead = enemy(at + eng::Vec3{6, 2, 0});
    Enemy onTheLine = enemy(at + eng::Vec3{5, 0, 0});
    frames(1);
    // No frame runs between the launch and this check: the target is already chosen when the pool
    // hands the missile out.
    EXPECT_EQ(launch(at).target.get(), onTheLine.object);
    // An inactive enemy is no longer a candidate, so the next launch falls back to the one at
    // height 2.
    onTheLine.object->setActive(false);
    game::RadishMissile& second = launch(at);
    EXPECT_EQ(second.target.get(), ahead.object);
    EXPECT_FLOAT_EQ(second.targetYPos, 2);
}

// The enemy at y = 0 is much nearer, about 2.2 against 7.3, yet must be passed over.
TEST_F(RadishMissiles, BelowTheLineChaseOnlyMirroredEnemies) {
    const eng::Vec3 at{40, -1, 0};
    enemy(at + eng::Vec3{2, 1, 0});  // y = 0: the normal world's
    Enemy below = enemy(at + eng::Vec3{7, -2, 0});
    frames(1);
    EXPECT_EQ(launch(at).target.get(), below.object);
}

TEST_F(RadishMissiles, LaunchedTogetherMayAllChaseTheSameEnemy) {
    // At height 3 the volley's offsets of 0.3 up and down keep every missile well above the line.
    body().setPosition({body().position().x, 3, 0});  // all three launched in the normal world
    const eng::Vec3 at = body().position();
    Enemy only = enemy(at + eng::Vec3{8, 0.5f, 0});
    frames(1);
    mana->CurrentDarkMana = 30;
    stats->powerLight = &power(23, 1, 3);
    cha->LightPower();
    const std::vector<eng::Object*> shots = activeCopies("RadishMissle");
    ASSERT_EQ(shots.size(), 3u);
    for (eng::Object* shot : shots) EXPECT_EQ(shot->get<game::RadishMissile>()->target.get(), only.object);
}

TEST_F(RadishMissiles, SteerIntoTheirTargetAndHitIt) {
    const eng::Vec3 at{40, 1, 0};
    // Out of the straight line, far enough for a turn of at most 50 degrees a second at its speed.
    Enemy target = enemy(at + eng::Vec3{30, 3, 0}, 100, {1, 1});
    frames(1);
    game::RadishMissile& missile = launch(at);
    missile.damage = 3;
    seconds(3);
    EXPECT_FLOAT_EQ(target.health->health, 97);
    EXPECT_EQ(*target.hits, 1);
    EXPECT_FALSE(missile.gameObject().activeSelf());
    // The missile must also let go of its target when it goes inactive, so a reused copy does not
    // start with an old one.
    EXPECT_FALSE(missile.target);
    EXPECT_EQ(activeCopies("CollisionParticles").size(), 1u);
}

TEST_F(RadishMissiles, WithNoEnemyFlyStraight) {
    game::RadishMissile& missile = launch({40, 2, 0});
    EXPECT_FALSE(missile.target);
    seconds(0.5);
    EXPECT_NEAR(missile.gameObject().position().y, 2, 1e-3);
    // The tolerance leaves room for a frame or so of flight more or less than half a second.
    EXPECT_NEAR(missile.gameObject().position().x, 40 + missile.speed * 0.5f, 0.25f);
}

}  // namespace
}  // namespace playertest
