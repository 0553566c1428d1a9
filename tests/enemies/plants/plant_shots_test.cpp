/*
 * Tests what the plants shoot and how the drifting ones die, with objects taken from the pools as
 * in play. Seeds and leaves are handed out, left to fly or kicked, and then judged by position,
 * turn and animation state after a measured time. Since pooled copies are used again, several
 * tests also hand out the same copy a second time and check that nothing of its former life
 * remains.
 */
#include "enemies/plants/plant_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/enemies/plants/gyratory_plant.hpp"
#include "game/enemies/plants/peashooter.hpp"
#include "game/enemies/plants/sharp_leaf_proyectile.hpp"

#include <gtest/gtest.h>

#include <set>

using planttest::PlantFixture;
using planttest::turnGap;
using planttest::turnOf;

namespace {

class PlantShots : public PlantFixture {
protected:
    // A seed handed out at `at`, aimed at the character; `shooter` as the plant that shot it.
    eng::Object& seed(eng::Vec3 at, eng::Object* shooter = nullptr) {
        // A pooled "Poison" copy is a container with the seed as its first child. Tests therefore
        // watch the container to see whether the shot is put away, and the child for its flight.
        eng::Object* container = pooler->SpawnFromPool("Poison", at, {}, true);
        EXPECT_NE(container, nullptr);
        eng::Object& s = *container->child(0);
        s.get<game::peashooter>()->sourceTransform = shooter;
        return s;
    }
    eng::Object& leaf(eng::Vec3 at) {
        eng::Object* l = pooler->SpawnFromPool("SharpLeaf", at, {});
        EXPECT_NE(l, nullptr);
        return *l;
    }
    static eng::Animator* animOf(eng::Object& o) { return o.getInChildren<eng::Animator>(true); }
};

struct ObstacleCase {
    const char* tag;  // what stands in the seed's way; "" for nothing
    bool bursts;
};

}  // namespace

TEST_F(PlantShots, ASeedBurstsOnTheCharacterOrARiftAndOtherwiseFliesOnForItsFourSeconds) {
    const ObstacleCase cases[] = {{"", false}, {"Player", true}, {"Rift", true}, {"Enemy", false}};
    for (const ObstacleCase& c : cases) {
        SCOPED_TRACE(c.tag);
        player->setPosition({-30, 3, 0});
        eng::Object* obstacle = nullptr;
        // The obstacle stands six units ahead. At 13 units a second the seed meets it after less
        // than half a second and, if nothing stops it, is at about 2.85 after 0.55 seconds, beyond
        // the far edge at 3.7.
        if (*c.tag) obstacle = &box("Obstacle", c.tag, {4, 3, 0}, {0.6f, 4});
        eng::Object& s = seed({10, 3, 0});
        eng::Object& container = *s.parent();
        player->setPosition({-30, 20, 0});  // aimed once: it flies on along its line
        const auto* proyectile = s.get<game::Proyectile>();
        EXPECT_TRUE(proyectile->Poison);
        seconds(0.55);  // just past the obstacle
        if (c.bursts) {
            EXPECT_TRUE(animOf(s)->isInState("Destroy"));
            EXPECT_FALSE(s.get<eng::Collider>()->enabled());
            seconds(0.5);
            EXPECT_FALSE(container.activeSelf());  // the splat's end puts it away
        } else {
            EXPECT_TRUE(animOf(s)->isInState("seed idle"));
            EXPECT_NEAR(s.position().x, 10 - 13 * 0.55, 0.3);
            // The two waits straddle the four seconds: 3.85 seconds after the shot the container
            // is still out, and at 4.15 it has been put away.
            seconds(3.3);
            EXPECT_TRUE(container.activeSelf());
            seconds(0.3);
            EXPECT_FALSE(container.activeSelf());
        }
        if (obstacle) world->destroy(*obstacle);
        frames(1);
    }
}

TEST_F(PlantShots, ASeedKickedBackWithAimFliesAtItsPlantAndCostsItTenAndAHit) {
    // The body has 100 health, so the seed's ten must leave 90.
    eng::Object& plant = enemyBody({12, 6, 0}, 100);
    eng::Object& s = seed({0, 3, 0}, &plant);
    frames(1);
    kick(s.position(), true);
    frames(2);
    EXPECT_TRUE(s.get<game::peashooter>()->reflected);
    EXPECT_EQ(s.get<game::peashooter>()->target.get(), &plant);
    auto* health = plant.get<game::EnemyHealth>();
    // This flag shows that the blow has been taken as a hit, apart from the loss of health checked
    // next.
    ASSERT_TRUE(runUntil([&] { return health->CanSpawnHeal; }, 2));
    EXPECT_FLOAT_EQ(health->health, 90);
    EXPECT_TRUE(animOf(s)->isInState("Destroy"));
    seconds(1);
    EXPECT_FLOAT_EQ(health->health, 90);  // one seed, one blow
}

TEST_F(PlantShots, ASeedKickedBackWithAimAfterItsPlantIsGoneTurnsAwayAtRandomInstead) {
    std::set<int> turns;
    for (int i = 0; i < 40; ++i) {
        eng::Object& plant = enemyBody({12, 6, 0});
        eng::Object& s = seed({0, 3, 0}, &plant);
        // The plant goes before the kick, so the seed has no shooter left to aim at although the
        // kick asks for aim.
        world->destroy(plant);
        frames(1);
        eng::Object& k = kick(s.position(), true);
        frames(2);
        ASSERT_TRUE(s.get<game::peashooter>()->reflected);
        const float turn = turnOf(s);
        // The turn is a whole number of degrees from 120 to 239, with a small allowance for
        // rounding on either side.
        EXPECT_GE(turn, 119.99f);
        EXPECT_LE(turn, 239.01f);
        EXPECT_NEAR(turn, std::round(turn), 0.01);
        turns.insert(static_cast<int>(std::round(turn)));
        // The kick and the seed are both cleared away, so the next round's seed is not struck by
        // an old kick and the pool of eight does not run out.
        world->destroy(k);
        s.parent()->setActive(false);
        frames(1);
    }
    // Forty draws from 120 possible turns repeat now and then, so the test asks for more than 20
    // different ones, not 40.
    EXPECT_GT(turns.size(), 20u);  // drawn, not one fixed turn
}

TEST_F(PlantShots, ALeafKickedPlainlyFliesAtTwentyAtARandomTurnAndIsHandedOutAgainPlain) {
    eng::Object& l = leaf({10, 3, 0});
    auto* shot = l.get<game::SharpLeafProyectile>();
    frames(1);
    eng::Object& k = kick(l.position(), false);
    frames(2);
    EXPECT_TRUE(shot->reflected);
    EXPECT_FLOAT_EQ(shot->speed, 20);
    const float turn = turnOf(l);
    EXPECT_GE(turn, 119.99f);
    EXPECT_LE(turn, 239.01f);
    world->destroy(k);
    // The distance is measured from here without regard to direction, since the turn is random:
    // half a second at 20 units a second is 10.
    const eng::Vec3 from = l.position();
    seconds(0.5);
    EXPECT_NEAR((l.position() - from).length(), 10, 0.4);

    // The pool's four copies come round again: the same leaf, plain.
    for (int i = 0; i < 3; ++i) leaf({10, -3, 0});
    ASSERT_EQ(&leaf({10, 3, 0}), &l);
    EXPECT_FALSE(shot->reflected);
    EXPECT_FLOAT_EQ(shot->speed, 10);
    EXPECT_LT(turnGap(turnOf(l), 0), 0.01f);
    // At its plain speed of 10 the leaf covers the ten units from its start to 0 in one second.
    seconds(1);
    EXPECT_NEAR(l.position().x, 0, 0.3);
}

TEST_F(PlantShots, ADriftingPlantKilledGoesHarmlessAtOnceLeavesOnTimeAndComesBackWhole) {
    struct Case {
        const char* tag;
        float drift;  // units a second to the right: a biting plant stays rooted where it came up
    };
    for (const auto& [tag, drift] : {Case{"GyratoryPlant", 3}, Case{"BitePlant", 0}}) {
        SCOPED_TRACE(tag);
        eng::Object* p = pooler->SpawnFromPool(tag, {10, 3, 0}, {});
        ASSERT_NE(p, nullptr);
        auto* plant = p->get<game::GyratoryPlant>();
        auto* health = p->get<game::EnemyHealth>();
        auto* collider = p->get<eng::BoxCollider2D>();
        // The state name is copied before the plant dies, to be compared when it comes back.
        const std::string firstState(animOf(*p)->currentStateName());
        frames(1);
        seconds(1);
        EXPECT_NEAR(p->position().x, 10 + drift, 0.1);
        EXPECT_GT(health->maxHealth, 0);
        EXPECT_TRUE(collider->enabled());
        health->Strike(health->maxHealth);
        frames(1);
        EXPECT_FALSE(collider->enabled());
        EXPECT_TRUE(animOf(*p)->isInState("Die"));
        // The plant's time runs from its hand-out, not from its death: with the second already
        // spent it is still out after about 3.8 seconds and gone by 4.1, around its
        // `deactivateTime` of 4.
        seconds(2.8);
        EXPECT_TRUE(p->activeSelf());
        seconds(0.3);
        EXPECT_FALSE(p->activeSelf());

        auto expectWhole = [&] {
            EXPECT_FLOAT_EQ(health->health, health->maxHealth);
            EXPECT_TRUE(collider->enabled());
            EXPECT_EQ(animOf(*p)->currentStateName(), firstState);
            EXPECT_FLOAT_EQ(plant->deactivateTime, 4);
            // The collider is checked again after a frame, because an update that still took the
            // plant for dead would switch it off only then.
            frames(1);
            EXPECT_TRUE(collider->enabled());
        };
        // Put away dead, it comes back whole (the pool holds two copies).
        pooler->SpawnFromPool(tag, {10, -3, 0}, {});
        ASSERT_EQ(pooler->SpawnFromPool(tag, {10, 3, 0}, {}), p);
        expectWhole();
        // Struck down and taken over while still out: whole as well.
        health->Strike(health->maxHealth);
        frames(1);
        ASSERT_FALSE(collider->enabled());
        // With two copies in the pool, this hand-out takes the other one, so the next returns the
        // plant that is dead but still out.
        pooler->SpawnFromPool(tag, {10, -3, 0}, {});
        ASSERT_EQ(pooler->SpawnFromPool(tag, {10, 3, 0}, {}), p);
        expectWhole();
        // Every copy is put away, so the next kind starts with none of these still drifting
        // through the scene.
        for (eng::Object* c : pooler->copies(tag)) c->setActive(false);
    }
}
