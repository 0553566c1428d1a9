/*
 * Follows a minimal enemy from its hidden wait through its attacks to its removal, and checks what
 * each kind of death leaves behind. The animation clips drive the cycle: their events make the
 * drone shoot, wear itself down and finally be taken away, while the behaviour and health
 * components react to them. Two spawners stand by to receive the removal, and a small pool
 * supplies the heal. Deaths by wear, by a strike and by the stage's end run through the same
 * set-up, so their counts can be compared.
 */
#include "enemies/common/enemy_fixture.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <gtest/gtest.h>

using enemytest::EnemyFixture;

namespace {

// A family with the plainest numbers: 10 health, 4 lost per attack, a shot counter.
class Drone : public game::EnemyBehaviour {
public:
    int shots = 0;
    // Each attack costs the drone 4 of its own 10 health through plain damage, which sets no Hit:
    // 10, 6, 2, then -2 on the third.
    void Attack() override {
        if (auto* h = health.get()) h->TakeDamage(4);
    }

protected:
    float fullHealth() const override { return 10; }
    std::string_view spawnSound() const override { return "BookSpawn"; }
    std::string_view deathSound() const override { return "BookDeSpawn"; }
    void registerEvents(eng::Animator& a) override {
        // The base class knows nothing of this event, so the family adds its own handler for the
        // name used in the Attack clip.
        a.registerEvent("Shoot", *this, [this] { ++shots; });
    }
};

// The graph is built once and shared by every drone, since it is handed out as a pointer to const.
// The event names in the clips have to match the registered ones exactly, or the cycle stops
// there.
std::shared_ptr<const eng::AnimationGraph> droneGraph() {
    static auto graph = [] {
        auto idle = eng::ClipBuilder("Idle", 0.5f).loop().event(0.1f, "AttackTime").build();
        auto attack = eng::ClipBuilder("Attack", 0.3f).event(0.1f, "Shoot").event(0.2f, "Attack").build();
        // Despawned fires as the death begins and Over at its last moment, half a second later, so
        // a dying drone stays in the world for about that long.
        auto die = eng::ClipBuilder("Die", 0.5f).event(0, "Despawned").event(0.5f, "Over").build();
        return eng::GraphBuilder()
            .trigger("Spawn").trigger("Attack").trigger("Die")
            .state("Hidden").state("Idle", idle).state("Attack", attack).state("Die", die)
            .transition("Hidden", "Idle").when("Spawn")
            .transition("Idle", "Attack").when("Attack")
            .transition("Attack", "Idle").exitTime(1)
            .fromAnyState("Die").when("Die")
            .build();
    }();
    return graph;
}

// The tag is how the tests find a dropped heal and count it.
const eng::Template kHeal{"Heal", [](eng::Object& root) { root.tag = "Heart"; }};

class EnemyLifeCycle : public EnemyFixture {
protected:
    game::EnemySpawner* up = nullptr;
    game::EnemySpawner* down = nullptr;

    void SetUp() override {
        EnemyFixture::SetUp();
        // The pool has to exist before any drone dies, because the heal is taken from it.
        makePool({poolOf("Heal", kHeal, 2)});
        world->beginBuild();
        up = &world->create("Enemy Spawner (Up)").add<game::EnemySpawner>();
        down = &world->create("Enemy Spawner (Down)").add<game::EnemySpawner>();
        up->enemy = down->enemy = true;  // hold their own timers: these tests place enemies by hand
        world->endBuild();
        frames(1);
        // Set after the spawners' first frame, so that one reported removal shows as exactly 4.
        up->enemyCount = down->enemyCount = 5;
    }

    // The family before its health, as every enemy template is authored.
    Drone& drone(eng::Vec3 where) {
        // Components are added between beginBuild and endBuild, so the drone is activated as a
        // whole and not piece by piece.
        world->beginBuild();
        eng::Object& o = box("Drone", "Enemy", where);
        // Starts unseen, so that a renderer found enabled later proves the drone has appeared.
        o.add<eng::SpriteRenderer>().setEnabled(false);
        o.add<eng::Animator>().graph = droneGraph();
        Drone& d = o.add<Drone>();
        o.add<game::EnemyHealth>();
        world->endBuild();
        return d;
    }
};

}  // namespace

TEST_F(EnemyLifeCycle, FullHealthReachesTheHealthComponentAtTheFirstActivation) {
    Drone& d = drone({5, 3, 0});
    frames(1);
    ASSERT_TRUE(d.health);
    EXPECT_FLOAT_EQ(d.health->maxHealth, 10);
    EXPECT_FLOAT_EQ(d.health->health, 10);
    EXPECT_FALSE(d.spawned);
    EXPECT_FALSE(d.gameObject().get<eng::SpriteRenderer>()->enabled());
}

TEST_F(EnemyLifeCycle, AppearsThenAttacksAndWearsItselfOutWithoutHealOrKill) {
    Drone& d = drone({5, 3, 0});
    // The reference turns false once the object is destroyed, which makes it usable after the
    // removal, when d is not.
    eng::Ref<eng::Object> body = &d.gameObject();
    int waited = 0;
    while (!d.spawned && waited < 200) frames(1), ++waited;
    // Two seconds are 120 frames, with one more allowed for the frame in which the appearance
    // shows.
    EXPECT_LE(waited, 121);  // the appearance delay is at most 2 s
    EXPECT_GE(waited, 6);    // and at least 0.1 s
    EXPECT_TRUE(d.gameObject().get<eng::SpriteRenderer>()->enabled());
    EXPECT_TRUE(playing("BookSpawn"));
    seconds(8);
    EXPECT_FALSE(body);  // three attacks of 4 wear take 10 health
    EXPECT_FLOAT_EQ(up->enemyCount, 4);
    EXPECT_EQ(activeWithTag("Heart"), 0u);
    EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
}

TEST_F(EnemyLifeCycle, AKillingHitCountsTheKillAndTheHealDropsWhereTheEnemyWas) {
    stats->monstersKilled = 7;
    Drone& d = drone({5, 3, 0});
    seconds(2.05);
    d.health->Strike(50);
    eng::Ref<eng::Object> body = &d.gameObject();
    seconds(1);
    EXPECT_FALSE(body);
    EXPECT_FLOAT_EQ(stats->monstersKilled, 8);  // seen in the one frame Hit was set
    auto hearts = world->findAllWithTag("Heart");
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_NEAR(hearts[0]->position().y, 3, 1e-4);
}

TEST_F(EnemyLifeCycle, TheKillCountStopsAt400) {
    stats->monstersKilled = 400;
    Drone& d = drone({5, 3, 0});
    frames(1);
    // The drone is struck right after its first frame, and the counter, already at 400, must not
    // move to 401.
    d.health->Strike(50);
    seconds(1);
    EXPECT_FLOAT_EQ(stats->monstersKilled, 400);
}

TEST_F(EnemyLifeCycle, TheEndHouseEndsEveryEnemy) {
    Drone& d = drone({5, 3, 0});
    eng::Ref<eng::Object> body = &d.gameObject();
    frames(1);
    stats->spawnHouse = true;
    // Long enough for the half-second death clip to run out, with a tenth of a second to spare.
    seconds(0.6);
    EXPECT_FALSE(body);
}

TEST_F(EnemyLifeCycle, TheRemovalReportsToTheSpawnerOfItsHalfAndOnTheLineStillRemovesAndHeals) {
    struct Case {
        float y;
        float upCount, downCount;
    };
    // Above the line the upper spawner's count drops to 4, below it the lower one's does, and at
    // exactly 0 neither changes.
    const Case cases[] = {{3, 4, 5}, {-3, 5, 4}, {0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        up->enemyCount = down->enemyCount = 5;
        Drone& d = drone({5, c.y, 0});
        eng::Ref<eng::Object> body = &d.gameObject();
        frames(1);
        d.health->Strike(50);
        seconds(1);
        EXPECT_FALSE(body);
        EXPECT_FLOAT_EQ(up->enemyCount, c.upCount);
        EXPECT_FLOAT_EQ(down->enemyCount, c.downCount);
        auto hearts = world->findAllWithTag("Heart");
        ASSERT_EQ(hearts.size(), 1u);
        // Put away so that the next case finds one heart and not two, and so that the pool of two
        // lasts for three deaths.
        hearts[0]->setActive(false);
    }
}
