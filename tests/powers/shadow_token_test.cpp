// The final battle's shadow token and the arrow it launches, and the hit sparks' lifetime.

#include "player/casting_fixture.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/powers/collision_particles.hpp"
#include "game/powers/power_up.hpp"
#include "game/powers/shield_break_power_up.hpp"
#include "engine/effects/particle_system.hpp"
#include "support/log_capture.hpp"

#include <cmath>

namespace playertest {
namespace {

const eng::Template kArrow{"ShadowTokenArrow", [](eng::Object& root) {
                               root.tag = "FinalBossToken";
                               root.layer = 10;
                               auto& rb = root.add<eng::Rigidbody2D>();
                               rb.bodyType = eng::BodyType::Kinematic;
                               auto& c = root.add<eng::CircleCollider2D>();
                               c.radius = 0.3f;
                               c.isTrigger = true;
                               root.add<game::ShieldBreakPowerUp>();
                           }};

const eng::Template kToken{"ShadowToken", [](eng::Object& root) {
                               auto& c = root.add<eng::CircleCollider2D>();
                               c.radius = 0.4f;
                               c.isTrigger = true;
                               root.add<game::PowerUp>();
                           }};

class ShadowToken : public CastingFixture {
protected:
    void SetUp() override {
        CastingFixture::SetUp();
        physics->setGravity({0, 0});
        world->beginBuild();
        auto& p = world->create("ObjectPooler").add<game::ObjectPooler>();
        for (auto [tag, prefab] : {std::pair{"ShadowToken", &kToken}, std::pair{"ShadowTokenArrow", &kArrow}}) {
            game::ObjectPooler::pool pool;
            pool.tag = tag;
            pool.prefab = prefab;
            pool.size = 2;
            pool.Parent = true;  // in a container, as a level hands them out
            p.pools.push_back(std::move(pool));
        }
        pooler = &p;
        world->endBuild();
        spawnCharacter();
    }
};

TEST_F(ShadowToken, TouchedTwiceGivesOneArrowThatFindsTheEnemy) {
    testing_support::LogCapture log;
    Enemy boss = enemy(body().position() + eng::Vec3{12, 0, 0}, 100, {2, 2});
    boss.object->name = "Shadow Mage";
    frames(1);
    eng::Object* token = pooler->SpawnFromPool("ShadowToken", body().position() + eng::Vec3{0.2f, 0, 0}, {});
    ASSERT_NE(token, nullptr);
    frames(3);
    EXPECT_FALSE(token->get<game::PowerUp>()->canCollide);
    // A second touch while it still overlaps the character changes nothing.
    token->get<game::PowerUp>()->onTriggerEnter(*body().get<eng::Collider>());
    seconds(0.25);
    EXPECT_EQ(activeCopies("ShadowTokenArrow").size(), 1u);
    seconds(0.4);
    EXPECT_FALSE(token->activeSelf());
    EXPECT_TRUE(log.contains("enemy located Shadow Mage"));
    auto* arrow = activeCopies("ShadowTokenArrow")[0]->get<game::ShieldBreakPowerUp>();
    EXPECT_EQ(arrow->target.get(), boss.object);
    arrow->speed = 10;
    seconds(2);
    EXPECT_FLOAT_EQ(boss.health->health, 100 - arrow->damage);
    EXPECT_TRUE(log.contains("hit Shadow Mage"));
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(ShadowToken, AnArrowThatHitsNothingGoesAfterFiveSeconds) {
    eng::Object* token = pooler->SpawnFromPool("ShadowToken", body().position(), {});
    ASSERT_NE(token, nullptr);
    seconds(0.3);
    ASSERT_EQ(activeCopies("ShadowTokenArrow").size(), 1u);
    seconds(4.8);
    EXPECT_EQ(activeCopies("ShadowTokenArrow").size(), 1u);
    seconds(0.3);
    EXPECT_TRUE(activeCopies("ShadowTokenArrow").empty());
}

// The pool may take over an arrow still in flight: its lifetime is the new launch's, not the old one's.
TEST_F(ShadowToken, AnArrowLaunchedAgainLivesFiveSecondsFromItsNewLaunch) {
    eng::Object* arrow = pooler->SpawnFromPool("ShadowTokenArrow", {0, 30, 0}, {});
    ASSERT_NE(arrow, nullptr);
    arrow->get<game::ShieldBreakPowerUp>()->StartDeactivate(5);
    seconds(3);
    // Hand the same copy out again, as the pool does once every copy is out.
    arrow->get<game::ShieldBreakPowerUp>()->OnObjectSpawn();
    arrow->get<game::ShieldBreakPowerUp>()->StartDeactivate(5);
    seconds(2.5);
    EXPECT_TRUE(arrow->activeSelf()) << "the first launch's end does not reach the second";
    seconds(2.6);
    EXPECT_FALSE(arrow->activeSelf());
}

// A target destroyed on the way counts as none: the arrow looks again and finds what is left.
TEST_F(ShadowToken, AnArrowWhoseTargetIsDestroyedLooksForAnother) {
    Enemy first = enemy(body().position() + eng::Vec3{6, 0, 0});
    Enemy second = enemy(body().position() + eng::Vec3{12, 4, 0});
    first.object->name = "Blue Mage";
    second.object->name = "Head shadow";
    frames(1);
    eng::Object* arrow = pooler->SpawnFromPool("ShadowTokenArrow", body().position(), {});
    ASSERT_NE(arrow, nullptr);
    auto* shot = arrow->get<game::ShieldBreakPowerUp>();
    frames(1);
    ASSERT_EQ(shot->target.get(), first.object);
    world->destroy(*first.object);
    frames(2);
    EXPECT_EQ(shot->target.get(), second.object);
}

TEST_F(ShadowToken, AnUntouchedTokenDriftsLeftBobbing) {
    eng::Object* token = pooler->SpawnFromPool("ShadowToken", {60, 3, 0}, {});
    ASSERT_NE(token, nullptr);
    seconds(2);
    EXPECT_NEAR(token->get<game::PowerUp>()->pos.x, 58, 0.05);
    EXPECT_NEAR(token->position().y, 3 + std::sin(float(world->clock().time())), 0.05);
}

// Moves its object right at a fight's riding pace.
class Rides : public eng::Component {
public:
    static constexpr float kSpeed = 10;
    void update() override {
        eng::Vec3 p = gameObject().position();
        p.x += kSpeed * time().deltaTime();
        gameObject().setPosition(p);
    }
};

// A fight that rides with the camera carries its tokens' container: a token then drifts and bobs across
// the fight's screen, not the world's, and the player sees it come on slowly.
TEST_F(ShadowToken, ATokenInACarriedContainerDriftsAcrossTheCarriersFrame) {
    eng::Object* container = world->find("ShadowToken Container");
    ASSERT_NE(container, nullptr);
    eng::Object& rider = world->create("Rider");
    rider.add<Rides>();
    container->setParent(&rider, true);
    eng::Object* token = pooler->SpawnFromPool("ShadowToken", {60, 3, 0}, {});
    ASSERT_NE(token, nullptr);
    seconds(2);
    EXPECT_NEAR(token->position().x - rider.position().x, 60 - 2, 0.05);
    EXPECT_NEAR(token->position().y, 3 + std::sin(float(world->clock().time())), 0.05);
}

// A hand-out that finds nothing skips only its own step: the token touched with no arrow to launch, or
// with an arrow that cannot be timed, still takes itself away and nothing else breaks.
const eng::Template kBareArrow{"ShadowTokenArrow", [](eng::Object& root) {
                                   root.tag = "FinalBossToken";
                                   root.add<eng::CircleCollider2D>().isTrigger = true;
                               }};

struct MissingCase {
    const char* name;
    const eng::Template* arrow;  // nullptr: the scene's pool has no arrows
    size_t arrowsOut;
};

class ShadowTokenWithout : public CastingFixture, public testing::WithParamInterface<MissingCase> {
protected:
    void SetUp() override {
        CastingFixture::SetUp();
        physics->setGravity({0, 0});
        world->beginBuild();
        auto& p = world->create("ObjectPooler").add<game::ObjectPooler>();
        auto add = [&](const char* tag, const eng::Template* prefab) {
            game::ObjectPooler::pool pool;
            pool.tag = tag;
            pool.prefab = prefab;
            pool.size = 2;
            p.pools.push_back(std::move(pool));
        };
        add("ShadowToken", &kToken);
        if (GetParam().arrow) add("ShadowTokenArrow", GetParam().arrow);
        pooler = &p;
        world->endBuild();
        spawnCharacter();
    }
};

TEST_P(ShadowTokenWithout, ATouchedTokenStillGoesAway) {
    frames(1);
    eng::Object* token = pooler->SpawnFromPool("ShadowToken", body().position() + eng::Vec3{0.2f, 0, 0}, {});
    ASSERT_NE(token, nullptr);
    frames(3);
    EXPECT_FALSE(token->get<game::PowerUp>()->canCollide);
    seconds(0.7);
    EXPECT_FALSE(token->activeSelf());
    EXPECT_EQ(activeCopies("ShadowTokenArrow").size(), GetParam().arrowsOut);
    EXPECT_TRUE(body().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Pools, ShadowTokenWithout,
                         testing::Values(MissingCase{"NoArrows", nullptr, 0}, MissingCase{"AnArrowWithNoTimer", &kBareArrow, 1}),
                         [](const testing::TestParamInfo<MissingCase>& i) { return std::string(i.param.name); });

class HitSparks : public CastingFixture {};

TEST_F(HitSparks, PlayAtEachHandOutAndGoAfterThreeSeconds) {
    buildCasting(power(1), power(11));
    eng::Object* sparks = pooler->SpawnFromPool("CollisionParticles", {5, 5, 0}, {});
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->get<eng::ParticleSystem>()->isPlaying());
    seconds(2.9);
    EXPECT_TRUE(sparks->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(sparks->activeSelf());
}

}  // namespace
}  // namespace playertest
