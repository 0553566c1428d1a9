/*
 * Hands out pooled enemy shots directly, with no goblin to loose them, and checks how long they
 * live and how they fly. With a single arrow in the pool, a second hand-out has to reuse the one
 * in flight, which shows whether its timer and position start afresh.
 */
#include "enemies/goblins/goblin_fixture.hpp"
#include "game/enemies/common/basic_enemy_proyectile.hpp"
#include "game/enemies/common/proyectile.hpp"

#include <gtest/gtest.h>

namespace {

// One arrow only: every hand-out after the first takes it over.
class OneArrow : public goblintest::GoblinFixture {
protected:
    std::vector<game::ObjectPooler::pool> pools() override {
        auto all = GoblinFixture::pools();
        // Only the arrow's entry shrinks, so the slash keeps its usual pool.
        for (auto& p : all)
            if (p.tag == "arrow") p.size = 1;
        return all;
    }
};

}  // namespace

TEST_F(OneArrow, AnArrowTakenOverInFlightLivesThreeSecondsFromItsNewHandOut) {
    eng::Object* arrow = pooler->SpawnFromPool("arrow", {10, 3, 0}, {}, true);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->getInChildren<game::Proyectile>(), nullptr);
    EXPECT_EQ(arrow->child(0)->tag, "Enemy proyectile");
    seconds(2);
    ASSERT_EQ(pooler->SpawnFromPool("arrow", {10, -3, 0}, {}, true), arrow);
    EXPECT_NEAR(arrow->child(0)->position().x, 10, 1e-4);  // back at the bow
    // Now 3.1 s after the first hand-out but 1.1 s after the second, so a timer left over from the
    // first would already have put the arrow away.
    seconds(1.1);
    EXPECT_TRUE(arrow->activeSelf());
    seconds(1.8);
    EXPECT_TRUE(arrow->activeSelf());
    // From 2.9 s to 3.1 s after the second hand-out, across the three-second limit.
    seconds(0.2);
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(OneArrow, TheSlashAndTheArrowFlyLeftInTheirContainers) {
    for (const char* tag : {"arrow", "SlimeSlash"}) {
        SCOPED_TRACE(tag);
        eng::Object* shot = pooler->SpawnFromPool(tag, {10, 3, 0}, {}, true);
        ASSERT_NE(shot, nullptr);
        auto* flight = shot->getInChildren<game::BasicEnemyProyectile>();
        ASSERT_NE(flight, nullptr);
        EXPECT_TRUE(flight->hasParent);
        seconds(1);
        // The container is handed out at x 10 and its child does the flying, so the child is what
        // is measured.
        EXPECT_NEAR(shot->child(0)->position().x, 10 - flight->speed, 0.4);
        EXPECT_NEAR(shot->child(0)->position().y, 3, 1e-4);
    }
}
