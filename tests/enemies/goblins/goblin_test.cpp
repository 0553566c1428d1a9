/*
 * Plays the Dungeon's goblins from their real templates and checks how each appears, wears down,
 * dies and returns. Goblins left alone die of their own attacks or wear and give neither a kill
 * nor a heal, while those recently struck give both. Archers and shield bearers are removed at
 * death, a shaman only vanishes and comes back, and a troll returns to its pool. Tests that run
 * several cases clear away goblins, shots and hearts between them, since the world and the
 * counters are shared by the cases of one test.
 */
#include "content/common/player_projectiles.hpp"
#include "enemies/goblins/goblin_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/archer_goblin.hpp"
#include "game/enemies/goblins/shaman_goblin.hpp"
#include "game/enemies/goblins/shield_goblin.hpp"
#include "game/enemies/goblins/troll_goblin.hpp"
#include "game/powers/carrot_missile.hpp"

#include <gtest/gtest.h>

using goblintest::GoblinFixture;

namespace {

class Goblins : public GoblinFixture {
protected:
    eng::Animator* animOf(eng::Object& o) { return o.getInChildren<eng::Animator>(true); }
    size_t hearts() { return activeWithTag("Heart"); }
};

}  // namespace

TEST_F(Goblins, AnArcherNeverHitDiesOnItsThirdAttackWithoutAKillOrAHeal) {
    for (const char* name : {"ArcherGoblin", "ArcherGoblin (Down)"}) {
        SCOPED_TRACE(name);
        // The mirrored goblins live below the middle line, so their height changes sign.
        const float y = std::string(name).find("Down") != std::string::npos ? -3.0f : 3.0f;
        eng::Object& archer = spawn(name, {6, y, 0});
        EXPECT_FLOAT_EQ(archer.get<game::EnemyHealth>()->maxHealth, 9);
        std::vector<double>& wear = recordEvent(archer, "Attack");
        std::vector<double>& death = recordEvent(archer, "Despawned");
        // Watches the archer through its removal, after which the plain reference must not be
        // used.
        eng::Ref<eng::Object> alive = &archer;
        ASSERT_TRUE(runUntil([&] { return out("arrow") > 0; }, 5));
        eng::Object* first = nullptr;
        for (eng::Object* c : pooler->copies("arrow"))
            if (c->activeSelf()) first = c;
        EXPECT_NEAR(first->position().y, y - 0.2f, 1e-4);  // loosed from the bow, below the archer's middle
        EXPECT_TRUE(runUntil([&] { return !alive; }, 20));
        ASSERT_EQ(wear.size(), 3u);
        ASSERT_EQ(death.size(), 1u);
        // The times are game times of animation events, so this is the gap between the last wear
        // and the start of the death clip.
        EXPECT_LT(death[0] - wear[2], 0.1);  // the third attack's wear starts the death at once
        EXPECT_EQ(hearts(), 0u);
        EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
        // Arrows still in flight are put away, or the next case would find one out before its own
        // archer had shot.
        for (eng::Object* c : pooler->copies("arrow")) c->setActive(false);
    }
}

TEST_F(Goblins, AGoblinsBarShowsOnlyOnceTheGoblinHasAppeared) {
    for (const char* name : {"ArcherGoblin", "ShieldGoblin (Down)"}) {
        SCOPED_TRACE(name);
        const float y = std::string(name).find("Down") != std::string::npos ? -3.0f : 3.0f;
        eng::Object& goblin = spawn(name, {6, y, 0});
        auto* life = goblin.get<game::EnemyBehaviour>();
        ASSERT_NE(life, nullptr);
        eng::Object* canvas = goblin.findChild("Canvas");
        ASSERT_NE(canvas, nullptr);
        // A fixed half second replaces the goblin's own delay, so the bar can be checked while it
        // is surely still waiting.
        life->spawnTime = 0.5f;
        frames(1);
        EXPECT_FALSE(canvas->activeSelf()) << "a bar over nothing while the goblin has not appeared";
        ASSERT_TRUE(runUntil([&] { return life->spawned; }, 1));
        EXPECT_TRUE(canvas->activeSelf());
        world->destroy(goblin);
        frames(1);
    }
    // A shaman waits, and later stays away, unseen by its alpha: its bar with it.
    eng::Object& holder = spawn("ShamanGoblin", {6, 4, 0});
    // The shaman's components sit on a child of the spawned holder, so they are looked up below
    // it.
    auto* shaman = holder.getInChildren<game::ShamanGoblin>();
    ASSERT_NE(shaman, nullptr);
    eng::Object* canvas = shaman->gameObject().findChild("Canvas");
    ASSERT_NE(canvas, nullptr);
    shaman->spawnTime = 0.5f;
    frames(2);
    EXPECT_FALSE(canvas->activeSelf());
    // Presence and bar are awaited together, so the bar may follow a frame or more after the
    // shaman.
    ASSERT_TRUE(runUntil([&] { return shaman->isPresent && canvas->activeSelf(); }, 2));
}

TEST_F(Goblins, AnArcherKilledByACarrotMissileCountsAKillAndLeavesAHealWhereItStood) {
    // The missile belongs to the player's templates, which the goblin fixture does not register.
    content::registerPlayerProjectiles(world->templates());
    eng::Object& archer = spawn("ArcherGoblin", {6, 3, 0});
    eng::Ref<eng::Object> alive = &archer;
    eng::Object* missile = world->instantiate("Prefabs/CarrotMissle", {2, 3, 0});
    ASSERT_NE(missile, nullptr);
    // Ten is more than the archer's full health of 9, so a single hit kills it.
    missile->get<game::CarrotMissile>()->damage = 10;
    EXPECT_TRUE(runUntil([&] { return !alive; }, 3));
    EXPECT_FLOAT_EQ(stats->monstersKilled, 1);
    auto heals = world->findAllWithTag("Heart");
    ASSERT_EQ(heals.size(), 1u);
    // The heal lies at the archer's place, x 6, and not where the missile set out, x 2.
    EXPECT_NEAR(heals[0]->position().x, 6, 1e-4);
    EXPECT_NEAR(heals[0]->position().y, 3, 1e-4);
}

// With 50 health and 10 lost every two seconds, the bearer is at 40 after 2 s, 10 after 8 s and 0
// after 10 s. Time is measured from its appearance, because the wait before that varies.
TEST_F(Goblins, AShieldBearerNeverHitWearsDownByTenEveryTwoSecondsAndDiesTenSecondsAfterAppearing) {
    eng::Object& bearer = spawn("ShieldGoblin", {6, 3, 0});
    auto* goblin = bearer.get<game::ShieldGoblin>();
    auto* health = bearer.get<game::EnemyHealth>();
    EXPECT_FLOAT_EQ(health->maxHealth, 50);
    ASSERT_TRUE(runUntil([&] { return goblin->spawned; }, 2));
    const double appeared = now();
    ASSERT_TRUE(runUntil([&] { return animOf(bearer)->isInState("Despawn"); }, 12));
    EXPECT_NEAR(now() - appeared, 10, 0.05);
    // Exactly zero is already enough for the death to begin.
    EXPECT_LE(health->health, 0);
    eng::Ref<eng::Object> alive = &bearer;
    EXPECT_TRUE(runUntil([&] { return !alive; }, 2));
    EXPECT_EQ(hearts(), 0u);
    EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
}

TEST_F(Goblins, AShieldBearerTakesTenFromASolidBlowOfAPlayerShotWithoutCountingItAsHit) {
    eng::Object& bearer = spawn("ShieldGoblin", {6, 3, 0});
    auto* health = bearer.get<game::EnemyHealth>();
    auto* shield = bearer.get<eng::CircleCollider2D>();
    // The collider is off for a while after the spawn, and a shot placed earlier would meet
    // nothing.
    ASSERT_TRUE(runUntil([&] { return shield->enabled(); }, 3));
    eng::Object& shot = world->create("Solid Shot");
    shot.tag = "character proyectile";
    shot.layer = 10;
    shot.setPosition({6, 3, 0});
    shot.add<eng::CircleCollider2D>().radius = 0.2f;
    // Read just before the blow, so any wear the bearer has already suffered is left out of the
    // difference.
    const float before = health->health;
    frames(2);
    EXPECT_FLOAT_EQ(health->health, before - 10);
    EXPECT_FALSE(health->CanSpawnHeal);  // the blow never set Hit
    EXPECT_TRUE(playing("Goblin Shield Hit"));
}

TEST_F(Goblins, AShieldBearersColliderBlinksEveryFrameFromHalfASecondIntoItsDeathAndItsPendingCallsGoWithIt) {
    eng::Object& bearer = spawn("ShieldGoblin", {6, 3, 0});
    auto* shield = bearer.get<eng::CircleCollider2D>();
    ASSERT_TRUE(runUntil([&] { return shield->enabled(); }, 3));
    bearer.get<game::EnemyHealth>()->TakeDamage(100);
    frames(1);
    ASSERT_TRUE(animOf(bearer)->isInState("Despawn"));
    eng::Ref<eng::Object> alive = &bearer;
    std::vector<bool> states;
    // The state is noted before each step, and the loop ends as soon as the bearer is gone, so the
    // collider is not read after its removal.
    for (int i = 0; i < 120 && alive; ++i) {
        states.push_back(shield->enabled());
        frames(1);
    }
    ASSERT_FALSE(alive);
    // Without enough frames the checks on the blinking below would pass over little or nothing.
    ASSERT_GE(states.size(), 50u);
    // Steady for the first half second, then one flip a frame until the death clip ends.
    for (size_t i = 1; i < 29; ++i) EXPECT_EQ(states[i], states[0]) << "frame " << i;
    // Half a second is 30 frames. The frames next to that mark are left unchecked, since the first
    // flip may fall on either side of it.
    for (size_t i = 31; i < states.size(); ++i) EXPECT_NE(states[i], states[i - 1]) << "frame " << i;

    // The same copy comes back as new; nothing its last life scheduled reaches it.
    eng::Object& again = spawn("ShieldGoblin", {6, 3, 0});
    auto* goblin = again.get<game::ShieldGoblin>();
    auto* collider = again.get<eng::CircleCollider2D>();
    auto* health = again.get<game::EnemyHealth>();
    std::vector<bool> before;
    // The collider is noted on each frame of the wait; a blink left over from the last life would
    // show up as a true among them.
    for (int i = 0; i < 60 && !goblin->spawned; ++i) {
        before.push_back(collider->enabled());
        frames(1);
    }
    for (bool on : before) EXPECT_FALSE(on);
    // Still off 0.45 s after the appearance, so the collider comes on some time after the goblin
    // does.
    seconds(0.45);
    EXPECT_FALSE(collider->enabled());
    // Now 1.85 s after the appearance: the collider has had time to come on, but the first wear,
    // due at 2 s, has not yet been taken, so health must still be 50.
    seconds(1.4);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FLOAT_EQ(health->health, 50);
}

namespace {

struct ShamanCase {
    double summonGoneAfter;  // seconds after the shaman's death
    double backAfter;        // when it is present again, after its death
};

}  // namespace

// Two conditions hold the shaman back, and the later one decides. With its summon gone after 3 s
// it still waits until 8 s, and with the summon gone after 10 s the eight seconds have long passed
// and it returns at 10 s.
TEST_F(Goblins, AShamanStruckDownComesBackAtFullHealthOnlyOnceEightSecondsHavePassedAndItsSummonIsGone) {
    const ShamanCase cases[] = {{3, 8}, {10, 10}};
    for (const ShamanCase& c : cases) {
        SCOPED_TRACE(c.summonGoneAfter);
        eng::Object& holder = spawn("ShamanGoblin", {6, 3, 0});
        eng::Object& body = *holder.child(0);
        auto* shaman = body.get<game::ShamanGoblin>();
        auto* health = body.get<game::EnemyHealth>();
        // The strike waits for the summon to be there, as otherwise the second condition would not
        // be put to the test.
        ASSERT_TRUE(runUntil([&] { return shaman->enemiespresent; }, 6));
        ASSERT_EQ(shaman->summonContainer->childCount(), 1u);
        eng::Object* summon = shaman->summonContainer->child(0);
        auto* summonHealth = summon->get<game::EnemyHealth>();
        // Both values are raised, since health above maxHealth would be cut back at the next
        // frame.
        summonHealth->maxHealth = summonHealth->health = 1e6f;  // outlives the test unless taken away
        health->Strike(100);
        frames(1);
        ASSERT_FALSE(shaman->isPresent);
        const double died = now();
        // Used as a plain timer: it steps frames until the case's moment has come.
        EXPECT_TRUE(runUntil([&] { return now() - died >= c.summonGoneAfter; }, 12));
        world->destroy(*summon);
        EXPECT_TRUE(runUntil([&] { return shaman->isPresent; }, 12));
        EXPECT_NEAR(now() - died, c.backAfter, 0.1);  // a removal shows in the frames after it
        EXPECT_FLOAT_EQ(health->health, static_cast<float>(shaman->myHealth));  // its full health, not what it kept
        // Takes the shaman and everything below it away, so the next case starts with one shaman
        // only.
        world->destroy(holder);
        frames(1);
    }
}

namespace {

// One shaman's end: how long before its death it was last struck, the animation state it dies in,
// and the kills and heals that follow.
struct LastHitCase {
    double lastHitBeforeDeath;
    const char* state;
    float kills;
    size_t heals;
};

}  // namespace

// The hit window lasts six seconds. Struck 1 s before its fall, the shaman dies as a kill and
// leaves a heal; struck 6.5 s before, it leaves by the other animation with neither.
TEST_F(Goblins, AShamanDiesWithAKillAndAHealOnlyWithinTheHitWindowAndOtherwiseSlipsAway) {
    const LastHitCase cases[] = {{1, "Die", 1, 1}, {6.5, "Despawn", 0, 0}};
    for (const LastHitCase& c : cases) {
        SCOPED_TRACE(c.state);
        // The counter carries over from the first case, so each case is measured from its own
        // start.
        const float killsBefore = stats->monstersKilled;
        eng::Object& holder = spawn("ShamanGoblin", {6, 3, 0});
        eng::Object& body = *holder.child(0);
        auto* shaman = body.get<game::ShamanGoblin>();
        shaman->summonName.clear();  // nothing called in to get in the way
        auto* health = body.get<game::EnemyHealth>();
        ASSERT_TRUE(runUntil([&] { return shaman->isPresent; }, 3));
        health->Strike(1);
        seconds(c.lastHitBeforeDeath);
        // The same plain damage ends both cases, so the age of the last strike is the only thing
        // that sets them apart.
        health->TakeDamage(100);  // its own fall: no Hit
        frames(1);
        EXPECT_TRUE(animOf(body)->isInState(c.state));
        seconds(1.1);
        EXPECT_FLOAT_EQ(stats->monstersKilled, killsBefore + c.kills);
        EXPECT_EQ(hearts(), c.heals);
        EXPECT_FALSE(shaman->MoneyBagObject->activeSelf());
        EXPECT_TRUE(holder.activeSelf());  // it only vanished: it comes back
        // A heart left from the first case would spoil the second, which expects none.
        for (eng::Object* h : world->findAllWithTag("Heart")) h->setActive(false);
        world->destroy(holder);
        frames(1);
    }
}

TEST_F(Goblins, AtTheStageEndAPresentShamanSlipsAwayAndTakesItsHolderWithIt) {
    eng::Object& holder = spawn("ShamanGoblin (Down)", {6, -3, 0});
    auto* shaman = holder.child(0)->get<game::ShamanGoblin>();
    ASSERT_TRUE(runUntil([&] { return shaman->isPresent; }, 3));
    // The holder is watched here and not the shaman's body, because at the stage's end the whole
    // group has to go. After an ordinary death the holder stays active.
    eng::Ref<eng::Object> alive = &holder;
    stats->spawnHouse = true;
    frames(1);
    EXPECT_TRUE(animOf(*holder.child(0))->isInState("Despawn"));
    EXPECT_TRUE(runUntil([&] { return !alive; }, 2));
    EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
}

TEST_F(Goblins, EveryShamanSummonIsATemplateThatReportsToNoSpawner) {
    for (bool mirrored : {false, true}) {
        eng::Object& holder = spawn(mirrored ? "ShamanGoblin (Down)" : "ShamanGoblin", {6, 3, 0});
        // The names are read straight from the living shaman, so the holder may be destroyed only
        // after this loop.
        for (const std::string& name : holder.child(0)->get<game::ShamanGoblin>()->summonName) {
            SCOPED_TRACE(name);
            // Stops the test at a name with no template before anything is spawned from it.
            ASSERT_TRUE(world->templates().contains("Prefabs/" + name));
            eng::Object& summon = spawn(name, {6, mirrored ? -3.0f : 3.0f, 0});
            auto* behaviour = summon.get<game::EnemyBehaviour>();
            ASSERT_NE(behaviour, nullptr);
            // With no spawner set, the end of a summon lowers no spawner's enemy count.
            EXPECT_FALSE(behaviour->enemySpawner);
            world->destroy(summon);
        }
        world->destroy(holder);
        frames(1);
    }
}

// The troll's 100 health outlasts eleven slashes but not the twelfth. Both rounds use the same
// pooled copy, so the second shows that health and the Alive and Agonize flags are put back and
// that no wear is carried over.
TEST_F(Goblins, ATrollNeverHitDiesOnItsTwelfthSlashAndComesBackWholeAtItsNextHandOut) {
    eng::Object* root = pooler->SpawnFromPool("TrollGoblin", {0, 4, 0}, {});
    ASSERT_NE(root, nullptr);
    auto* troll = root->getInChildren<game::trollGoblin>(true);
    ASSERT_NE(troll, nullptr);
    troll->TrollId = 1;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Called by hand in each round to begin the troll's life anew; the second round has no
        // hand-out from the pool to do it.
        troll->OnObjectSpawn();
        EXPECT_TRUE(troll->Alive);
        EXPECT_FALSE(troll->Agonize);
        EXPECT_FLOAT_EQ(troll->health->health, 100);
        EXPECT_TRUE(playing("Troll_Spawn"));
        // A new list is started in each round, so the second round's slashes are counted from
        // zero.
        std::vector<double>& slashes = recordEvent(*root, "Attack");
        ASSERT_TRUE(runUntil([&] { return troll->Agonize; }, 70));
        EXPECT_EQ(slashes.size(), 12u);
        EXPECT_TRUE(playing("Troll_Death"));
        // A dead troll is switched off and not destroyed, which is why root and troll stay usable
        // in the next round.
        EXPECT_TRUE(runUntil([&] { return !root->activeSelf(); }, 2));
        EXPECT_FALSE(troll->Alive);
        EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
        EXPECT_EQ(hearts(), 0u);
        // The death left the copy inactive, and it has to be active again before the next round
        // starts it.
        root->setActive(true);
    }
}
