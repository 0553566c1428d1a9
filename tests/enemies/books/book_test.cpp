/*
 * Runs books in a world stepped frame by frame and checks how they throw, wear out, take hits and
 * die. A test makes a book with book(), listens to its animation events or strikes its health,
 * advances the frames, then reads the kill count, the spawner's count, the pool or the hearts.
 * That state carries over between the cases of a loop, so the loops put shots and hearts away,
 * compare with a value taken before, or depend on the order of their cases.
 */
#include "content/levels/library/book_animations.hpp"
#include "enemies/books/book_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <gtest/gtest.h>

using booktest::BookFixture;

namespace {

struct WearCase {
    const char* book;
    int level;
    float fullHealth;
    const char* shotTag;
    const char* shotEvent;
    // The same at both levels even where health is not: an IceBook goes from 18 to 45 and still
    // lasts 3 attacks, so the wear of one attack has to grow with the level too.
    size_t attacksToDie;  // with no player hit
};

class Books : public BookFixture {};

}  // namespace

TEST_F(Books, EachBookAttacksAndWearsItselfOutOnItsOwnNumbers) {
    const WearCase cases[] = {
        {"FireBook", 1, 8, "FireBallBook", "FireBall", 4},
        {"FireBook", 2, 8, "FireBallBook", "FireBall", 4},
        {"IceBook", 1, 18, "IceLanceBook", "IceLance", 3},
        {"IceBook", 2, 45, "IceLanceBook", "IceLance", 3},
        {"ElectricBook", 1, 6, "ElectricBallBook", "ElectricBall", 3},
        {"ElectricBook", 2, 18, "ElectricBallBook", "ElectricBall", 3},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " level " << c.level);
        // Set before the book is made, because the full health checked just below depends on it.
        stats->LevelIndicator = c.level;
        eng::Object& b = book(c.book, {6, 3, 0});
        auto* health = b.get<game::EnemyHealth>();
        EXPECT_FLOAT_EQ(health->maxHealth, c.fullHealth);
        EXPECT_FLOAT_EQ(health->health, c.fullHealth);
        // The list belongs to the fixture, not to the book, so it can still be read once the book
        // is gone.
        const std::vector<double>& throws = recordEvent(b, c.shotEvent);
        // Turns false when the book is destroyed. The plain reference b dangles from then on, so
        // the loop and the check after it go by this one.
        eng::Ref<eng::Object> alive = &b;
        for (int frame = 0; frame < 60 * 20 && alive; ++frame) frames(1);
        EXPECT_FALSE(alive) << "worn out within 20 s";
        // One throw per attack, the last one included; a spark may already have met the character.
        EXPECT_EQ(throws.size(), c.attacksToDie);
        EXPECT_GE(shotsOut(c.shotTag), 1u);
        EXPECT_EQ(activeWithTag("Heart"), 0u);            // never struck by the player: no heal
        EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
        // The next row may use the same tag, and a shot left flying would count towards its
        // shotsOut().
        for (eng::Object* shot : pooler->copies(c.shotTag)) shot->setActive(false);
    }
}

TEST_F(Books, ABookStruckByThePlayerDiesWithAHealAndCountsTheKillEvenOnTheLine) {
    world->beginBuild();
    auto& up = world->create("Enemy Spawner (Up)").add<game::EnemySpawner>();
    up.enemy = true;
    world->endBuild();
    frames(1);
    struct Case {
        float y;
        float upCount;  // the book on the line has no spawner to tell
    };
    // Above the line the upper spawner goes from 5 to 4; at y = 0 it stays at 5, yet the kill and
    // the heart are still expected.
    for (const Case& c : {Case{3, 4}, Case{0, 5}}) {
        SCOPED_TRACE(c.y);
        up.enemyCount = 5;
        // The count is not reset between the cases, so each one is measured from where it began.
        const float killsBefore = stats->monstersKilled;
        eng::Object& b = book("IceBook", {6, c.y, 0});
        eng::Ref<eng::Object> alive = &b;
        seconds(2.1);
        b.get<game::EnemyHealth>()->Strike(100);
        seconds(1);
        EXPECT_FALSE(alive);
        EXPECT_FLOAT_EQ(stats->monstersKilled, killsBefore + 1);
        EXPECT_FLOAT_EQ(up.enemyCount, c.upCount);
        auto hearts = world->findAllWithTag("Heart");
        ASSERT_EQ(hearts.size(), 1u);
        EXPECT_NEAR(hearts[0]->position().x, 6, 1e-4);
        EXPECT_NEAR(hearts[0]->position().y, c.y, 1e-4);
        // Put away so that the next case again finds exactly one heart.
        hearts[0]->setActive(false);
    }
}

TEST_F(Books, TheElectricBookWaitsLongerBetweenItsThrowsThanTheOthers) {
    struct Case {
        const char* book;
        const char* shotEvent;
        double shortest, longest;  // countdown plus the attack clip and the idle loop's first call
    };
    constexpr double kClips = content::kBookAttackLength + content::kBookCountdownStart;
    // With the 0.05 s slack of the checks below, a FireBook's gaps may run from kClips + 0.15 to
    // kClips + 1.40 s and an ElectricBook's from kClips + 0.95 to kClips + 2.60 s. The ranges
    // overlap, so each book is held to its own.
    const Case cases[] = {{"FireBook", "FireBall", 0.2 + kClips, 1.3 + kClips + 0.05},
                          {"ElectricBook", "ElectricBall", 1.0 + kClips, 2.5 + kClips + 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        eng::Object& b = book(c.book, {6, 3, 0});
        auto* health = b.get<game::EnemyHealth>();
        health->maxHealth = health->health = 1000;  // outlasts the count
        std::vector<double>& throws = recordEvent(b, c.shotEvent);
        seconds(40);
        // With fewer than two throws the loop below would compare nothing and pass.
        ASSERT_GE(throws.size(), 10u);
        for (size_t i = 1; i < throws.size(); ++i) {
            EXPECT_GE(throws[i] - throws[i - 1], c.shortest - 0.05);
            EXPECT_LE(throws[i] - throws[i - 1], c.longest + 0.05);
        }
        // With 1000 health it would go on throwing into the next case.
        world->destroy(b);
        frames(1);
    }
}

TEST_F(Books, InTheDungeonTheElectricBookReportsToNoSpawnerButStillDropsItsHeal) {
    // poolOf() keeps only the template's address, so the template has to outlive the pool; being
    // static also lets the scene's captureless builder use it.
    static const eng::Template heal{"Heal", [](eng::Object& root) { root.tag = "Heart"; }};
    world->scenes().add(3, "Level 2 (dungeon)", [](eng::World& w) {
        auto& pool = w.create("ObjectPooler").add<game::ObjectPooler>();
        pool.pools.push_back(poolOf("Heal", heal, 4));
        pool.pools.push_back(poolOf("ElectricBallBook", *w.templates().find("Prefabs/ElectricBallBook"), 4, true));
        pool.pools.push_back(poolOf("FireBallBook", *w.templates().find("Prefabs/FireBallBook"), 4, true));
        w.create("Enemy Spawner (Up)").add<game::EnemySpawner>().enemy = true;
    });
    ASSERT_TRUE(world->scenes().loadNow("level 2 (DUNGEON)"));  // scene names ignore case
    frames(1);
    auto* spawner = world->findComponent<game::EnemySpawner>();
    ASSERT_NE(spawner, nullptr);
    // Set once for both cases, so their order matters: the ElectricBook leaves the 5 alone, then
    // the FireBook takes it to 4.
    spawner->enemyCount = 5;
    struct Case {
        const char* book;
        float countAfter;
    };
    for (const Case& c : {Case{"ElectricBook", 5}, Case{"FireBook", 4}}) {
        SCOPED_TRACE(c.book);
        eng::Object& b = book(c.book, {6, 3, 0});
        eng::Ref<eng::Object> alive = &b;
        b.get<game::EnemyHealth>()->Strike(100);
        seconds(1);
        EXPECT_FALSE(alive);
        EXPECT_FLOAT_EQ(spawner->enemyCount, c.countAfter);
    }
    EXPECT_EQ(activeWithTag("Heart"), 2u);
}

TEST_F(Books, APlayerHitFlashesTheBookWhileItHovers) {
    eng::Object& b = book("FireBook", {6, 3, 0});
    auto* anim = b.getInChildren<eng::Animator>();
    for (int i = 0; i < 200 && !anim->isInState("Idle"); ++i) frames(1);
    ASSERT_TRUE(anim->isInState("Idle"));
    // One point is far less than the 8 a FireBook starts with at levels 1 and 2, so it is hurt and
    // not killed.
    b.get<game::EnemyHealth>()->Strike(1);
    frames(1);
    EXPECT_TRUE(anim->isInState("Hurt"));
    seconds(0.3);
    EXPECT_FALSE(anim->isInState("Hurt"));
}
