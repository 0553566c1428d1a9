/*
 * Checks how the Wyrm's fire and electric balls fly and what a kick does to them. The fixture
 * spawns the Wyrm, lets it reach its place and switches its animator off; each test then fires
 * through throwBall, steps frames and reads the ball's position, velocity, `reflected` flag or its
 * container's active state. A kick is placed on the character before the throw, so that the ball
 * flies into it.
 */
#include "bosses/wyrm/wyrm_fixture.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/bosses/wyrm/wyrm_thunder_ball.hpp"
#include "game/powers/kick.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The Wyrm holds still (its animator is off) so that only the balls the test throws fly.
class WyrmShots : public bosstest::WyrmFixture {
protected:
    void SetUp() override {
        WyrmFixture::SetUp();
        spawnWyrm(4);
        frames(60);  // out of its portal, at its place in the normal world
        anim->setEnabled(false);
    }
    eng::Object& throwBall(int element, const char* tag) {
        // The element decides which ball Shoot throws, so it has to agree with the pool tag; the
        // lookup relies on the last copy under that tag being the one just thrown.
        wyrm->element = element;
        wyrm->Shoot();
        return *pooler->copies(tag).back();
    }
    game::Kick& kickAtCharacter(bool reflect) {
        eng::Object& o = world->create("Kick");
        auto& kick = o.add<game::Kick>();
        kick.reflect = reflect;
        // One kick has to last a whole test: the plain-kick test throws ten balls at the same one.
        kick.deactivateTime = 10;
        auto& area = o.add<eng::CircleCollider2D>();
        area.radius = 1.0f;
        area.isTrigger = true;
        o.setPosition(player->position());
        return kick;
    }
    static float zAngle(const eng::Object& o) {
        // Folds 0 to 360 onto -180 to 180, so that a range spanning zero can be compared directly:
        // 350 becomes -10.
        float z = o.eulerAngles().z;
        return z >= 180 ? z - 360 : z;
    }
};

}  // namespace

TEST_F(WyrmShots, AFireBallFliesStraightAtWhereTheCharacterWasAndGoesAfterFourSeconds) {
    const eng::Vec3 aim = player->position();
    eng::Object& container = throwBall(game::BossWyrm::kFire, "BossFireBall");
    eng::Object& ball = *container.getInChildren<game::WyrmFireBall>()->gameObject().parent()->child(0);
    const eng::Vec3 from = ball.position();
    player->setPosition({-5, 5, 0});  // it does not follow
    // Six frames: 0.1 s at 60 a second. The ball should then have covered a tenth of its speed
    // value.
    seconds(0.1);
    const eng::Vec3 at = ball.position();
    const float travelled = std::hypot(at.x - from.x, at.y - from.y);
    // At its authored speed: the Library's is slower than the component's default, to be dodged.
    const float speed = std::abs(container.getInChildren<game::WyrmFireBall>()->speed);
    EXPECT_LT(speed, 23.0f);
    EXPECT_NEAR(travelled, speed * 0.1f, 0.1f);
    // Still on the line from where it left to where the character was.
    const float cross = (aim.x - from.x) * (at.y - from.y) - (aim.y - from.y) * (at.x - from.x);
    // The cross product of the aimed line and the travelled path is zero when they are parallel.
    // `aim` was copied before the character moved to y 5, so the new place does not enter.
    EXPECT_NEAR(cross, 0, 1e-2);
    // This brings the flight to 3.9 s, still inside the four seconds; the next 0.3 s takes it to
    // 4.2 s, past them.
    seconds(3.8);
    EXPECT_TRUE(container.activeSelf());
    seconds(0.3);
    EXPECT_FALSE(container.activeSelf());
}

TEST_F(WyrmShots, AnAimingKickSendsAFireBallBackIntoTheWyrm) {
    kickAtCharacter(true);
    const float before = health->health;
    eng::Object& container = throwBall(game::BossWyrm::kFire, "BossFireBall");
    auto* ball = container.getInChildren<game::WyrmFireBall>();
    for (int i = 0; i < 120 && container.activeSelf(); ++i) frames(1);
    EXPECT_TRUE(ball->reflected);
    EXPECT_FALSE(container.activeSelf());
    // Health was read before the throw, so whatever Shoot itself costs the Wyrm is part of the 13
    // lost.
    EXPECT_FLOAT_EQ(health->health, before - 3 - 10);
}

TEST_F(WyrmShots, APlainKickTurnsBallsAwayAtRandomAngles) {
    kickAtCharacter(false);
    for (int i = 0; i < 5; ++i) {
        eng::Object& container = throwBall(game::BossWyrm::kFire, "BossFireBall");
        auto* ball = container.getInChildren<game::WyrmFireBall>();
        for (int f = 0; f < 60 && !ball->reflected; ++f) frames(1);
        ASSERT_TRUE(ball->reflected);
        float z = ball->gameObject().eulerAngles().z;
        // The range is 180 less 60 up to 180 plus 59; it does not cross zero, so the raw angle
        // will do.
        EXPECT_GE(z, 120 - 1e-3);
        EXPECT_LE(z, 239 + 1e-3);
        container.setActive(false);
    }
    for (int i = 0; i < 5; ++i) {
        eng::Object& container = throwBall(game::BossWyrm::kElectric, "BossElectricBall");
        auto* ball = container.getInChildren<game::WyrmThunderBall>();
        // An electric ball gets up to ten seconds to reach the kick, against one second for a fire
        // ball.
        for (int f = 0; f < 600 && !ball->reflected; ++f) frames(1);
        ASSERT_TRUE(ball->reflected);
        const float z = zAngle(ball->gameObject());
        EXPECT_GE(z, -40 - 1e-3);
        EXPECT_LE(z, 39 + 1e-3);
        container.setActive(false);
    }
}

TEST_F(WyrmShots, AnElectricBallHomesUntilItPassesTheCharacterThenFliesStraight) {
    player->setPosition({-7, 0.5f, 0});  // a few units from the mouth, as in a fight
    eng::Object& container = throwBall(game::BossWyrm::kElectric, "BossElectricBall");
    auto* ball = container.getInChildren<game::WyrmThunderBall>();
    auto* rb = ball->gameObject().get<eng::Rigidbody2D>();
    const float startY = ball->gameObject().position().y;
    // The ball flies towards smaller x. The loop ends when it has reached the character's x or
    // after ten seconds, and the assertion below tells the two apart.
    for (int i = 0; i < 60 * 10 && ball->gameObject().position().x > player->position().x; ++i) frames(1);
    ASSERT_LE(ball->gameObject().position().x, player->position().x);
    // It turned down towards the character on the way.
    EXPECT_LT(ball->gameObject().position().y, startY - 0.5f);
    // A few frames pass before the velocity is sampled, so that homing has ended. Over the
    // following second the velocity must not change, and the distance covered then equals the
    // velocity in number.
    frames(5);
    const eng::Vec2 v = rb->velocity();
    const eng::Vec3 p0 = ball->gameObject().position();
    seconds(1);
    const eng::Vec3 p1 = ball->gameObject().position();
    EXPECT_NEAR(rb->velocity().x, v.x, 1e-3);
    EXPECT_NEAR(rb->velocity().y, v.y, 1e-3);
    EXPECT_NEAR(std::hypot(v.x, v.y), ball->speed, 1e-2);
    EXPECT_NEAR(p1.x - p0.x, v.x, 0.1f);
    EXPECT_NEAR(p1.y - p0.y, v.y, 0.1f);
}

TEST_F(WyrmShots, AnElectricBallBurstsOnTheCharacter) {
    // The ball needs a trigger on the character to touch; the kick tests rely on the kick's own
    // circle instead.
    auto& body = player->add<eng::CircleCollider2D>();
    body.radius = 0.5f;
    body.isTrigger = true;
    player->setPosition({-5, 3.5f, 0});
    eng::Object& container = throwBall(game::BossWyrm::kElectric, "BossElectricBall");
    for (int i = 0; i < 60 * 5 && container.activeSelf(); ++i) frames(1);
    EXPECT_FALSE(container.activeSelf());
}

TEST_F(WyrmShots, AnAimingKickSendsAnElectricBallBackIntoTheWyrm) {
    kickAtCharacter(true);
    const float before = health->health;
    eng::Object& container = throwBall(game::BossWyrm::kElectric, "BossElectricBall");
    auto* ball = container.getInChildren<game::WyrmThunderBall>();
    // The limit of eight seconds covers both the flight to the kick and the way back; the loop
    // stops early once the container goes inactive.
    for (int i = 0; i < 60 * 8 && container.activeSelf(); ++i) frames(1);
    EXPECT_TRUE(ball->reflected);
    EXPECT_FALSE(container.activeSelf());
    EXPECT_FLOAT_EQ(health->health, before - 3 - 10);
}
