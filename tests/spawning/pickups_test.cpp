/*
 * Runs pickups and their spawners in simulated time and checks when they appear, how they move and
 * what ends them. The fixture registers the pickup templates and builds pools from them; tests
 * then either draw tokens from those pools or create objects directly in the world. Time limits
 * are checked from both sides, once just before a limit and once just after. The character exists
 * only where a test makes one, and that matters, because collecting, the magnet and even a created
 * coin's drift depend on it.
 */
#include "content/common/pickups.hpp"
#include "enemies/common/enemy_fixture.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/spawning/destroy_coin_group.hpp"
#include "game/spawning/coin.hpp"
#include "game/spawning/coin_group.hpp"
#include "game/spawning/crystal.hpp"
#include "game/spawning/health_heal.hpp"
#include "game/spawning/token.hpp"
#include "game/spawning/token_spawner.hpp"
#include "game/spawning/token_spawner_pool.hpp"
#include "game/spawning/token_spawner_shadow.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using enemytest::EnemyFixture;

namespace {

// Carries a tag and no behaviour, so tokens that have been handed out can simply be counted by
// tag.
const eng::Template kShadowToken{"ShadowToken", [](eng::Object& root) { root.tag = "ShadowToken"; }};

class Pickups : public EnemyFixture {
protected:
    eng::Object* player = nullptr;

    void SetUp() override {
        EnemyFixture::SetUp();
        // Registration has to come before the lookups below, whose results are dereferenced
        // without a check.
        content::registerPickupTemplates(world->templates());
        const eng::Templates& t = world->templates();
        makePool({poolOf("Coin", *t.find("Prefabs/Coin"), 30, true),
                  poolOf("Crystal", *t.find("Prefabs/Crystal"), 6, true),
                  poolOf("Heal", *t.find("Prefabs/Heal"), 2, true),
                  poolOf("coinGroupTag", *t.find("Prefabs/coinGroupTag"), 8, true),
                  poolOf("ShadowToken", kShadowToken, 8)});
    }
    // A stand-in for the character, far from everything unless moved.
    eng::Object& character(eng::Vec3 where = {-100, 0, 0}) {
        // Each call makes another character and remembers only the latest, so tests that loop
        // destroy theirs before the next round.
        player = &box("Character", "Player", where, {0.5f, 0.5f});
        return *player;
    }
    // Draws from a pool instead of creating, so the object may be a copy used before, with fields
    // still set by an earlier round.
    game::Token& token(const char* tag, eng::Vec3 where) {
        eng::Object* o = pooler->SpawnFromPool(tag, where, {});
        EXPECT_NE(o, nullptr);
        return *o->get<game::Token>();
    }
};

}  // namespace

TEST_F(Pickups, ATokenDriftsForEightSecondsOrIsCollectedWithItsSound) {
    struct Case {
        const char* tag;
        const char* sound;
    };
    // Crystals share the coin's sound; only the heal has its own.
    for (const Case& c : {Case{"Coin", "Coin"}, Case{"Crystal", "Coin"}, Case{"Heal", "HeartHeal"}}) {
        SCOPED_TRACE(c.tag);
        character();
        game::Token& t = token(c.tag, {0, 2, 0});
        eng::Object& o = t.gameObject();
        seconds(1);
        // One second of drift at 5 units per second along x.
        EXPECT_NEAR(o.position().x, 5, 0.1);
        // 1 + 6.9 = 7.9 s is just inside the eight seconds; the 0.2 s that follow end at 8.1 s,
        // just past them.
        seconds(6.9);
        EXPECT_TRUE(o.activeSelf());
        seconds(0.2);
        EXPECT_FALSE(o.activeSelf());

        game::Token& again = token(c.tag, {0, 2, 0});
        // Only three of the eight seconds pass, so when the token goes below, it is the touch that
        // ends it and not its age.
        seconds(3);
        EXPECT_TRUE(again.gameObject().activeSelf());
        player->setPosition(again.gameObject().position());
        frames(2);
        EXPECT_FALSE(again.gameObject().activeSelf());
        EXPECT_TRUE(playing(c.sound));
        world->destroy(*player);
        frames(1);
    }
}

TEST_F(Pickups, TheMagnetRunePullsMagneticTokensWithinOneAndAHalfUnits) {
    struct Case {
        const char* name;
        bool rune;
        bool magnetic;
        float distance;
        bool pulled;
    };
    // The two reach cases sit on either side of 1.5 units. The other two lie well inside it, so
    // only the missing flag or rune can hold the token back.
    const Case cases[] = {
        {"in reach", true, true, 1.4f, true},
        {"out of reach", true, true, 1.6f, false},
        {"not magnetic", true, false, 1.0f, false},
        {"no rune", false, true, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rune goes into the second slot here; the test of created pickups puts it into the
        // first.
        stats->Rune2 = c.rune ? game::Rune::MagnetRune : game::Rune::Default;
        character({0, 0, 0});
        game::Token& t = token("Coin", {0, c.distance, 0});
        // Set in every round, because a pooled copy may keep the value of the round before.
        t.magnetic = c.magnetic;
        // Without drift the token stays at exactly the distance the case names.
        t.speed = 0;
        frames(1);
        if (c.pulled) {
            // A tenth of a second is six frames of 1/60 s, and 7 leaves one to spare. The loop
            // gives up at 8, so a token that is never pulled fails the check instead of hanging
            // the test.
            int waited = 0;
            while (!t.IsbeingMagnetized && waited < 8) frames(1), ++waited;
            EXPECT_LE(waited, 7);  // the distance is checked at least every 0.1 s
            ASSERT_TRUE(t.IsbeingMagnetized);
            // Away it goes; the token follows at half a unit a frame, whatever the frame's length.
            player->setPosition({5, 0, 0});
            const eng::Vec3 before = t.gameObject().position();
            frames(1);
            EXPECT_NEAR(eng::Vec3::distance(before, t.gameObject().position()), 0.5f, 1e-3);
            // From about (0, 1.4) to (5, 0) is 5.2 units, or eleven steps of 0.5, so these twelve
            // frames and the one before are enough.
            frames(12);
            EXPECT_FALSE(t.gameObject().activeSelf());  // caught up and collected
        } else {
            // Half a second, long enough for several distance checks to pass without a pull.
            frames(30);
            EXPECT_FALSE(t.IsbeingMagnetized);
            EXPECT_TRUE(t.gameObject().activeSelf());
        }
        world->destroy(*player);
        // Switched off by hand, since the tokens that were not pulled would otherwise stay out
        // into the next round.
        t.gameObject().setActive(false);
        frames(1);
    }
}

TEST_F(Pickups, ACoinGroupHandsOutOneLayoutAsItsChildrenCrystalsOnlyWhereItHasThem) {
    using Layout = game::CoinGroup::TokenPosition;
    const Layout coinsOnly{"Row", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {}, 0};
    const Layout mixed{"Diamond", {{0, 1, 0}, {0, -1, 0}}, {{1, 0, 0}}, 1};
    for (const Layout& layout : {coinsOnly, mixed}) {
        SCOPED_TRACE(layout.Name);
        // The front copy is the one handed out next, which the check after the spawn confirms. It
        // gets a list of just one layout, so the group has no other to choose.
        eng::Object* next = pooler->copies("coinGroupTag").front();
        next->get<game::CoinGroup>()->tokenPositions = {layout};
        eng::Object* group = pooler->SpawnFromPool("coinGroupTag", {3, 1, 0}, {});
        ASSERT_EQ(group, next);
        // Stops the test on a mismatch, because the loops below index the children up to this
        // count.
        ASSERT_EQ(group->childCount(), layout.coinPositions.size() + layout.crystalPositions.size());
        // One index runs through both loops, as the children are ordered coins first, then
        // crystals. In the mixed layout, children 0 and 1 are coins and child 2 is the crystal, at
        // (3, 1, 0) + (1, 0, 0) = (4, 1, 0).
        size_t i = 0;
        for (const eng::Vec3& at : layout.coinPositions) {
            eng::Object* coin = group->child(i++);
            EXPECT_EQ(coin->tag, "Coin");
            EXPECT_TRUE(coin->activeSelf());
            EXPECT_TRUE(eng::Vec3::approx(coin->position(), eng::Vec3{3, 1, 0} + at));
        }
        for (const eng::Vec3& at : layout.crystalPositions) {
            eng::Object* crystal = group->child(i++);
            EXPECT_EQ(crystal->tag, "Crystal");
            EXPECT_TRUE(eng::Vec3::approx(crystal->position(), eng::Vec3{3, 1, 0} + at));
        }
    }
}

TEST_F(Pickups, CoinGroupsComeEveryFiveOrSixSecondsAboveAndBelowAndStopWithTheBoss) {
    world->beginBuild();
    eng::Object& o = world->create("Coin Group Spawner");
    o.setPosition({10, 0, 0});
    o.add<game::TokenSpawnerPool>();
    world->endBuild();
    // The first wait is 5 or 6 s, so nothing is out at 4.9 s and both halves have delivered by 6.1
    // s. A second round needs at least 10 s, hence exactly two groups.
    seconds(4.9);
    EXPECT_EQ(activeWithTag("Coin") + activeWithTag("Crystal"), 0u);
    seconds(1.2);
    std::vector<eng::Object*> groups;
    for (eng::Object* g : pooler->copies("coinGroupTag"))
        if (g->activeSelf()) groups.push_back(g);
    ASSERT_EQ(groups.size(), 2u);
    std::vector<float> heights = {groups[0]->position().y, groups[1]->position().y};
    // The halves may deliver in either order; sorting puts the lower group first.
    std::sort(heights.begin(), heights.end());
    EXPECT_GE(heights[0], -8);
    EXPECT_LE(heights[0], -2);
    EXPECT_GE(heights[1], 2);
    EXPECT_LE(heights[1], 8);
    stats->bossDead = true;
    seconds(30);
    size_t out = 0;
    for (eng::Object* g : pooler->copies("coinGroupTag")) out += g->activeSelf();
    EXPECT_LE(out, 4u);  // each half at most one more after the boss's death
    // The two groups from before the boss's death are expected to be still active.
    EXPECT_GE(out, 2u);
}

TEST_F(Pickups, ShadowTokensComeEveryTenOrElevenSecondsUntilTheBossDies) {
    world->beginBuild();
    world->create("Shadow Spawner").add<game::TokenSpawnerShadow>();
    world->endBuild();
    // The same two-sided check for a wait of 10 or 11 s: none at 9.9 s, and one pair at 11.1 s.
    seconds(9.9);
    EXPECT_EQ(activeWithTag("ShadowToken"), 0u);
    seconds(1.2);
    EXPECT_EQ(activeWithTag("ShadowToken"), 2u);
    stats->bossDead = true;
    seconds(30);
    EXPECT_LE(activeWithTag("ShadowToken"), 4u);  // a wait under way still ends in its token
}

TEST_F(Pickups, CreatedCoinsAndCrystalsFeelTheMagnetAtTheirOwnDistances) {
    struct Case {
        const char* name;
        bool crystal;
        eng::Vec3 offset;  // from the character
        bool pulled;
    };
    // The depth cases tell the two measures apart. The coin at (1, 0, 4) is 4.1 units away in
    // space but 1 in the plane, and is pulled. The crystal at (1, 0, 5) is 5.1 away in space, past
    // its 5, and is not.
    const Case cases[] = {
        {"coin within 2", false, {1.9f, 0, 0}, true},
        {"coin past 2", false, {2.1f, 0, 0}, false},
        {"coin: depth does not count", false, {1, 0, 4}, true},
        {"crystal within 5", true, {4.9f, 0, 0}, true},
        {"crystal past 5", true, {5.1f, 0, 0}, false},
        {"crystal: depth counts", true, {1, 0, 5}, false},
    };
    stats->Rune1 = game::Rune::MagnetRune;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character({0, 0, 0});
        world->beginBuild();
        eng::Object& o = world->create("pickup");
        o.setPosition(c.offset);
        game::GroupPickup* p = nullptr;
        if (c.crystal)
            p = &o.add<game::Crystal>();
        else
            p = &o.add<game::Coin>();
        p->speed = 5;
        world->endBuild();
        frames(1);
        // The step is measured over the second frame, after the pickup has had one to start in.
        const eng::Vec3 before = o.position();
        frames(1);
        const eng::Vec3 step = o.position() - before;
        // A pulled pickup moves 0.5 in a frame in whatever direction the character lies, so its
        // length is checked; plain drift is 5/60, about 0.083, along x.
        if (c.pulled)
            EXPECT_NEAR(step.length(), 0.5f, 1e-3);
        else
            EXPECT_NEAR(step.x, 5.0f / 60, 1e-3);
        world->destroy(o);
        world->destroy(*player);
        frames(1);
    }
}

TEST_F(Pickups, CreatedPickupsLastTenSecondsAndGoWhenTouched) {
    character();
    world->beginBuild();
    eng::Object& coin = world->create("coin");
    coin.add<game::Coin>();
    eng::Object& heart = world->create("heart");
    heart.add<game::HealthHeal>();
    eng::Object& group = world->create("group");
    group.add<game::destroyCoinGroup>();
    world->endBuild();
    // These references turn false once their object is destroyed, so they can still be asked after
    // the ten seconds.
    eng::Ref<eng::Object> c = &coin, h = &heart, g = &group;
    seconds(9.9);
    EXPECT_TRUE(c && h && g);
    EXPECT_NEAR(heart.position().x, 5 * 9.9, 0.2);
    seconds(0.2);
    EXPECT_FALSE(c || h || g);

    world->beginBuild();
    eng::Object& touched = world->create("heart");
    touched.add<game::HealthHeal>();
    // This heart needs a trigger to be touched; the one above had none and ended by time alone.
    touched.add<eng::CircleCollider2D>().isTrigger = true;
    world->endBuild();
    eng::Ref<eng::Object> t = &touched;
    frames(1);
    player->setPosition(touched.position());
    frames(3);
    EXPECT_FALSE(t);
}

TEST_F(Pickups, TheTokenSpawnerWaitsForTheCountAndKeepsToTheCharactersHalf) {
    // Static, so the template's lambda can count without capturing; reset because the value
    // outlives a repeated run of the test.
    static int made = 0;
    made = 0;
    world->templates().add("Prefabs/Gift", {"Gift", [](eng::Object&) { ++made; }});
    world->beginBuild();
    eng::Object& o = world->create("Token Spawner");
    o.setPosition({10, 0, 0});
    auto& spawner = o.add<game::TokenSpawner>();
    spawner.TokenName = {"Gift"};
    world->endBuild();
    seconds(6.05);
    EXPECT_EQ(made, 1);
    EXPECT_NEAR(o.position().y, 5.48f, 1e-4);
    spawner.SetTokenCount(3);  // a coin of the group with a count: one group for the stage
    seconds(20);
    EXPECT_EQ(made, 1);
    // Back at zero the spawner waits and delivers again. Exactly one more shows that nothing from
    // the held-off twenty seconds is made up for.
    spawner.SetTokenCount(0);
    seconds(6.05);
    EXPECT_EQ(made, 2);
}

TEST_F(Pickups, WithNoCharacterACreatedCoinStaysPutAndACrystalDrifts) {
    stats->Rune1 = game::Rune::MagnetRune;  // the pull has nobody to pull toward
    world->beginBuild();
    eng::Object& coin = world->create("coin");
    coin.add<game::Coin>();
    eng::Object& crystal = world->create("crystal");
    crystal.add<game::Crystal>();
    world->endBuild();
    seconds(1);
    // A created coin needs a character even to drift, while the crystal moves its 5 units in a
    // second without one.
    EXPECT_NEAR(coin.position().x, 0, 1e-4);
    EXPECT_NEAR(crystal.position().x, 5, 0.1);
}
