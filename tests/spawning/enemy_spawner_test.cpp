#include "enemies/common/enemy_fixture.hpp"
#include "engine/core/world.hpp"
#include "game/spawning/enemy_group.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "game/spawning/goblin_herd.hpp"

#include <gtest/gtest.h>

using enemytest::EnemyFixture;

namespace {

// A group of two members; each member is a plain child the test removes by hand.
void registerGroup(eng::World& world) {
    world.templates().add("Prefabs/Pair", {"Pair", [](eng::Object& root) {
                                               root.add<game::EnemyGroup>().myEnemyCount = 2;
                                               root.world().create("member", &root).setLocalPosition({0, 0.5f, 0});
                                               root.world().create("member", &root).setLocalPosition({0, -0.5f, 0});
                                           }});
}

class GroupSpawner : public EnemyFixture {
protected:
    game::EnemySpawner* spawner = nullptr;
    eng::Object* container = nullptr;

    void SetUp() override {
        EnemyFixture::SetUp();
        registerGroup(*world);
        stats->bossDead = true;
        world->beginBuild();
        eng::Object& o = world->create("Enemy Spawner (Up)");
        o.setPosition({12, 3, 0});
        container = &world->create("Enemy Container");
        spawner = &o.add<game::EnemySpawner>();
        spawner->enemyName = {"Pair"};
        spawner->enemyContainer = container;
        world->endBuild();
    }
    // Frames until the container holds a group; the seconds that took.
    double untilGroup(double limit = 10) {
        double t = 0;
        while (container->childCount() == 0 && t < limit) frames(1), t += enemytest::kFrame;
        return t;
    }
};

}  // namespace

TEST_F(GroupSpawner, OneGroupAtATimeEachThreeToSixSecondsAfterThePreviousWasCleared) {
    frames(1);
    EXPECT_FALSE(stats->bossDead);  // a stage with spawners has no dead boss yet
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const double wait = untilGroup();
        EXPECT_GE(wait, 3 - 0.05);
        EXPECT_LE(wait, 6 + 0.05);
        ASSERT_EQ(container->childCount(), 1u);
        eng::Object& group = *container->child(0);
        EXPECT_NEAR(group.position().x, 12, 1e-4);
        EXPECT_FLOAT_EQ(spawner->enemyCount, 1);
        frames(1);
        EXPECT_FLOAT_EQ(spawner->enemyCount, 2);  // the group's own count, at its first activation
        seconds(8);
        EXPECT_EQ(container->childCount(), 1u);  // no second group while this one is out
        for (eng::Object* member : group.children()) world->destroy(*member);
        frames(2);  // the members go at the end of the frame, the empty group at the end of the next
        ASSERT_EQ(container->childCount(), 0u);
    }
}

TEST_F(GroupSpawner, AnUnknownTemplateIsLoggedAndTheSpawnerTriesAgainLater) {
    spawner->enemyName = {"Nothing"};
    seconds(13);  // two tries at most 6 s apart plus the first wait
    EXPECT_EQ(container->childCount(), 0u);
    spawner->enemyName = {"Pair"};
    EXPECT_LE(untilGroup(), 6.1);
}

TEST_F(GroupSpawner, AGroupReportsToTheSpawnerOfItsHalf) {
    struct Case {
        float y;
        float upCount, downCount;
    };
    world->beginBuild();
    eng::Object& downObject = world->create("Enemy Spawner (Down)");
    auto& down = downObject.add<game::EnemySpawner>();
    down.enemy = true;
    world->endBuild();
    frames(1);
    spawner->enemy = true;  // both hold still: the groups are placed by hand
    const eng::Template* pair = world->templates().find("Prefabs/Pair");
    for (const Case& c : {Case{2, 2, 0}, Case{-2, 0, 2}, Case{0, 0, 2}}) {
        SCOPED_TRACE(c.y);
        spawner->enemyCount = down.enemyCount = 0;
        eng::Object& group = world->instantiate(*pair, {0, c.y, 0});
        group.get<game::EnemyGroup>()->enemySpawner = &down;  // the authored link, kept only on the line
        frames(1);
        EXPECT_FLOAT_EQ(spawner->enemyCount, c.upCount);
        EXPECT_FLOAT_EQ(down.enemyCount, c.downCount);
        world->destroy(group);
        frames(1);
    }
}

TEST(GroupRemoval, GroupsAndHerdsRemoveThemselvesOnceEmpty) {
    eng::World world;
    eng::Object& group = world.create("group");
    group.add<game::EnemyGroup>();
    eng::Object& herd = world.create("herd");
    herd.add<game::GoblinHerd>();
    eng::Object& a = world.create("goblin", &group);
    eng::Object& b = world.create("goblin", &herd);
    eng::Ref<eng::Object> groupRef = &group, herdRef = &herd;
    world.frame(1.0 / 60);
    EXPECT_TRUE(groupRef);
    EXPECT_TRUE(herdRef);
    world.destroy(a);
    world.destroy(b);
    world.frame(1.0 / 60);
    world.frame(1.0 / 60);
    EXPECT_FALSE(groupRef);
    EXPECT_FALSE(herdRef);
}
