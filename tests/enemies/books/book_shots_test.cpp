/*
 * Follows the books' shots from launch to impact: fire balls, ice lances and electric balls. A
 * shot comes either straight from its pool or from a book's own attack method, and the moving part
 * is a child of the pooled container. Tests then advance time, move the character or kick the
 * shot, and check its path, the damage done and the container's return to the pool. Shots that fly
 * back to their book have to be thrown by a book, because they need to know their source.
 */
#include "enemies/books/book_fixture.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/enemies/books/electric_ball.hpp"
#include "game/enemies/books/electric_book.hpp"
#include "game/enemies/books/fireball.hpp"
#include "game/enemies/books/ice_book.hpp"
#include "game/enemies/books/ice_lance.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using booktest::BookFixture;

namespace {

class BookShots : public BookFixture {
protected:
    eng::Object& throwFrom(const char* tag, eng::Vec3 at) {
        // Ice lances come as a pair, so each child must be notified; for the other shots the first
        // child is enough.
        eng::Object* container = pooler->SpawnFromPool(tag, at, {}, true, std::string(tag) == "IceLanceBook");
        EXPECT_NE(container, nullptr);
        return *container;
    }
};

}  // namespace

TEST_F(BookShots, AFireBallLeavesTheBooksMouthFliesLeftAndBurstsOnTheCharacter) {
    eng::Object& container = throwFrom("FireBallBook", {10, 2, 0});
    eng::Object& ball = *container.child(0);
    // The ball starts offset from its container by 0.99 to the left and 0.21 up, so a container at
    // (10, 2) puts it at (9.01, 2.21).
    EXPECT_TRUE(eng::Vec3::approx(ball.position(), {10 - 0.99f, 2.21f, 0}));
    seconds(0.25);
    // Five units in 0.25 s means a flight speed of about 20 units per second.
    EXPECT_NEAR(ball.position().x, 10 - 0.99f - 5, 0.4);
    // The character is set just ahead of the ball at the ball's own height, so they meet within
    // the next few frames.
    player->setPosition({ball.position().x - 0.3f, 2.21f, 0});
    frames(3);
    auto* shot = ball.get<game::Fireball>();
    EXPECT_FLOAT_EQ(shot->speed, 3);
    EXPECT_TRUE(playing("FireExplotion"));
    // Returning the container at the moment of impact would hide the burst along with it, so it
    // stays active until the effect has played.
    EXPECT_TRUE(container.activeSelf());  // its burst plays first
    seconds(0.5);
    EXPECT_FALSE(container.activeSelf());
}

TEST_F(BookShots, AFireBallKickedWithoutAimStillBurnsTheFirstEnemyItMeetsFor20) {
    eng::Object& container = throwFrom("FireBallBook", {1, 0, 0});
    eng::Object& ball = *container.child(0);
    kick(ball.position(), false);
    frames(2);
    auto* shot = ball.get<game::Fireball>();
    ASSERT_TRUE(shot->reflected);
    // Wherever the turn sends it, an enemy there is struck.
    eng::Object& enemy = enemyBody(ball.position() + ball.right() * -1.5f);
    seconds(0.3);
    // A remaining 80 means the enemy began at 100 and was struck once; a second hit would leave
    // 60.
    EXPECT_FLOAT_EQ(enemy.get<game::EnemyHealth>()->health, 80);
    EXPECT_FLOAT_EQ(shot->speed, 3);
}

TEST_F(BookShots, IceLancesSpreadTwoUnitsApartAndFlyLeftSlowly) {
    eng::Object& b = book("IceBook", {8, 3, 0});
    b.get<game::IceBook>()->IceLance();
    // The attack returns nothing, so the thrown container is found as the active one among the
    // pooled copies.
    eng::Object* container = nullptr;
    for (eng::Object* c : pooler->copies("IceLanceBook"))
        if (c->activeSelf()) container = c;
    ASSERT_NE(container, nullptr);
    eng::Object& upper = *container->child(0);
    eng::Object& lower = *container->child(1);
    // The lance remembers which book threw it, and this link is what an aimed kick needs to send
    // it back.
    EXPECT_EQ(upper.get<game::IceLance>()->sourceTransform.get(), &b);
    seconds(1);
    EXPECT_TRUE(upper.get<game::IceLance>()->separate);
    EXPECT_TRUE(lower.get<game::IceLance>()->separate);
    EXPECT_NEAR(upper.position().y - lower.position().y, 2, 0.1);
    // Launched 0.8 to the left of the book at x 8, the lance covers 3 units in one second and ends
    // near 4.2.
    EXPECT_NEAR(upper.position().x, 8 - 0.8f - 3, 0.1);
}

// The book is moved from (8, 3) to (9, 5) before the kick, so a lance returning to its launch
// point would miss. It has to aim at where its source stands now.
TEST_F(BookShots, ALanceKickedWithAimFliesBackAtItsBookEvenAfterTheBookMoved) {
    testing_support::LogCapture log;
    eng::Object& b = book("IceBook", {8, 3, 0});
    auto* health = b.get<game::EnemyHealth>();
    health->maxHealth = health->health = 100;
    b.get<game::IceBook>()->IceLance();
    eng::Object* container = nullptr;
    for (eng::Object* c : pooler->copies("IceLanceBook"))
        if (c->activeSelf()) container = c;
    ASSERT_NE(container, nullptr);
    seconds(1);
    b.setPosition({9, 5, 0});  // the book has moved since it threw
    eng::Object& lance = *container->child(0);
    // The lance is near x 4.2 and the book at x 9, so at the usual 3 units per second the way back
    // would take over a second and a half.
    lance.get<game::IceLance>()->speed = 10;  // quicker back, same rule
    kick(lance.position(), true);
    frames(2);
    EXPECT_TRUE(log.contains("kick"));
    // The frame limit turns a lance that misses into a failed check instead of an endless loop.
    for (int i = 0; i < 120 && lance.activeSelf(); ++i) frames(1);
    EXPECT_FALSE(lance.activeSelf());            // used up on the book
    // The two lances share a container, so using up one must switch off that child alone and not
    // the whole container.
    EXPECT_TRUE(container->child(1)->activeSelf());  // its sibling flies on
    EXPECT_LT(health->health, 100);
}

TEST_F(BookShots, AnElectricBallHomesUntilItPassesTheCharacterThenFliesStraight) {
    // From (8, 3) the character lies to the left and below, so steering has to show as a negative
    // vertical speed.
    player->setPosition({0, -2, 0});
    eng::Object& container = throwFrom("ElectricBallBook", {8, 3, 0});
    eng::Object& ball = *container.child(0);
    auto* rb = ball.get<eng::Rigidbody2D>();
    seconds(0.5);
    EXPECT_LT(rb->velocity().y, 0);  // turning down toward the character
    player->setPosition({20, 20, 0});  // now behind it, far away: it stops steering
    // The ball gets two frames to notice that it has passed the character before its motion is
    // sampled.
    frames(2);
    const eng::Vec2 v = rb->velocity();
    const float spin = rb->angularVelocity();
    seconds(0.5);
    // Any remaining steering would bend the velocity or change the spin during this half second,
    // so all three values must stay as sampled.
    EXPECT_NEAR(rb->velocity().x, v.x, 1e-3);
    EXPECT_NEAR(rb->velocity().y, v.y, 1e-3);
    EXPECT_NEAR(rb->angularVelocity(), spin, 1e-3);
}

TEST_F(BookShots, AnElectricBallBurstsOnARiftWithoutHarmingAnyone) {
    testing_support::LogCapture log;
    eng::Object& container = throwFrom("ElectricBallBook", {8, 3, 0});
    eng::Object& ball = *container.child(0);
    box("Rift", "Rift", ball.position());
    frames(2);
    EXPECT_TRUE(ball.get<game::ElectricBall>()->ObjectHit);
    EXPECT_TRUE(log.contains("electriic ball hit"));
    // The collider is off while the burst plays, so the ball cannot strike anything else before
    // its container returns to the pool.
    EXPECT_FALSE(ball.get<game::ElectricBall>()->myCircleCollider2D->enabled());
    seconds(0.4);
    EXPECT_FALSE(container.activeSelf());
}

TEST_F(BookShots, AnElectricBallKickedWithAimGoesBackToItsBookAndStrikesIt) {
    // Character and book share the same height, so the ball flies level and the kick meets it on a
    // straight path.
    player->setPosition({0, 3, 0});
    eng::Object& b = book("ElectricBook", {8, 3, 0});
    auto* health = b.get<game::EnemyHealth>();
    health->maxHealth = health->health = 100;
    b.get<game::ElectricBook>()->ElectricBall();
    eng::Object* container = nullptr;
    for (eng::Object* c : pooler->copies("ElectricBallBook"))
        if (c->activeSelf()) container = c;
    ASSERT_NE(container, nullptr);
    eng::Object& ball = *container->child(0);
    // Gives the ball time to get clear of its book before it is turned back.
    seconds(0.4);
    kick(ball.position(), true);
    frames(2);
    ASSERT_TRUE(ball.get<game::ElectricBall>()->reflected);
    for (int i = 0; i < 180 && !ball.get<game::ElectricBall>()->ObjectHit; ++i) frames(1);
    // One hit takes 10 from 100, and exactly 90 also shows that the ball struck only once.
    EXPECT_FLOAT_EQ(health->health, 90);
}
