// What each power id fires: how many projectiles, where, and how they are set up.

#include "player/casting_fixture.hpp"

#include "engine/physics/collider.hpp"

#include "game/enemies/common/basic_enemy_proyectile.hpp"
#include "game/powers/carrot_missile.hpp"
#include "game/powers/kick.hpp"
#include "game/powers/radish_missile.hpp"

#include <algorithm>
#include <cmath>

namespace playertest {
namespace {

// The offsets are compared with the fired missiles by index, so a row must list them in the order
// the cast spawns them.
struct VolleyCase {
    int id;
    const char* tag;
    std::vector<eng::Vec2> offsets;  // from the character, in spawn order
    // Read for carrot missiles only; the radish rows carry false and nothing checks it.
    bool piercing;
};

class Volleys : public CastingFixture, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(Volleys, SpawnTheTableOfMissiles) {
    const VolleyCase& c = GetParam();
    // The third argument is the power's damage: 2.5 here has to arrive unchanged on each missile
    // below.
    buildCasting(power(c.id, 1, 2.5f), power(11, 1));
    // Taken before the cast, so the offsets are measured from where the character stood when it
    // fired.
    const eng::Vec3 at = body().position();
    cha->LightPower();
    const std::vector<eng::Object*> shots = activeCopies(c.tag);
    // Stops the test on a mismatch, because the loop uses the index of a shot to read the offsets
    // and would run past their end if there were more shots than rows.
    ASSERT_EQ(shots.size(), c.offsets.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        const eng::Vec3 p = shots[i]->position();
        EXPECT_NEAR(p.x - at.x, c.offsets[i].x, 1e-4) << "missile " << i;
        EXPECT_NEAR(p.y - at.y, c.offsets[i].y, 1e-4) << "missile " << i;
        if (auto* carrot = shots[i]->get<game::CarrotMissile>()) {
            EXPECT_EQ(carrot->Piercing, c.piercing);
            EXPECT_FLOAT_EQ(carrot->damage, 2.5f);
        } else {
            ASSERT_NE(shots[i]->get<game::RadishMissile>(), nullptr);
            EXPECT_FLOAT_EQ(shots[i]->get<game::RadishMissile>()->damage, 2.5f);
        }
    }
}

// Id 4, for example, must fire two piercing carrots, both 1 ahead of the character, one 0.5 above
// it and one 0.5 below. Ids 23 and 24 expect the same three positions. The id also names the test,
// as in "Id4".
INSTANTIATE_TEST_SUITE_P(Powers, Volleys,
                         ::testing::Values(VolleyCase{1, "CarrotMissle", {{1, 0}}, false},
                                           VolleyCase{2, "CarrotMissle", {{1, 0}}, false},
                                           VolleyCase{3, "CarrotMissle", {{1, 0}}, true},
                                           VolleyCase{4, "CarrotMissle", {{1, 0.5f}, {1, -0.5f}}, true},
                                           VolleyCase{21, "RadishMissle", {{1, 0}}, false},
                                           VolleyCase{22, "RadishMissle", {{1, 0.3f}, {1, -0.3f}}, false},
                                           VolleyCase{23, "RadishMissle", {{1, 0.3f}, {1, -0.3f}, {2, 0}}, false},
                                           VolleyCase{24, "RadishMissle", {{1, 0.3f}, {1, -0.3f}, {2, 0}}, false}),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

class Carrots : public CastingFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Carrots, PiercingOnesHitEveryEnemyOnTheirWayAndTheOthersStopAtTheFirst) {
    const bool piercing = GetParam();
    // Ids 3 and 1 stand for the two kinds: the volley table above expects piercing from 3 and not
    // from 1. Both deal 2 damage, so the outcomes differ only by what happens after the first hit.
    buildCasting(power(piercing ? 3 : 1, 1, 2), power(11));
    const eng::Vec3 at = body().position();
    Enemy first = enemy(at + eng::Vec3{3, 0, 0});
    Enemy second = enemy(at + eng::Vec3{5, 0, 0});
    cha->LightPower();
    // The world keeps moving the character; the missile flies on its own from where it was fired.
    seconds(1);
    // One hit takes 100 to 98. The hit count guards against a missile that strikes the same enemy
    // again while passing through it.
    EXPECT_FLOAT_EQ(first.health->health, 98);
    EXPECT_EQ(*first.hits, 1);
    EXPECT_FLOAT_EQ(second.health->health, piercing ? 98 : 100);
    // Each hit leaves one spark effect, still active at this point. The piercing carrot is also
    // still in flight after two hits, while the other went inactive at its first.
    EXPECT_EQ(activeCopies("CollisionParticles").size(), piercing ? 2u : 1u);
    EXPECT_EQ(activeCopies("CarrotMissle").size(), piercing ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Powers, Carrots, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Piercing" : "NotPiercing"; });

class Defences : public CastingFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Defences, ShieldForOneSecondAndTheUpperTiersHeal) {
    const int id = GetParam();
    buildCasting(power(id), power(1));
    cha->LightPower();
    EXPECT_TRUE(cha->shielded);
    // Tiers 11 and 12 only shield; 13 and 14 also set the absorb flag.
    EXPECT_EQ(cha->ShieldHealthAbsorb, id >= 13);
    // Slightly over the one second, so that the end of the shield does not hang on a single frame.
    seconds(1.05);
    EXPECT_FALSE(cha->shielded);
    EXPECT_FALSE(cha->ShieldHealthAbsorb);
}

INSTANTIATE_TEST_SUITE_P(Powers, Defences, ::testing::Values(11, 12, 13, 14),
                         [](const auto& info) { return "Id" + std::to_string(info.param); });

struct KickCase {
    int id;
    bool reflect;
};

class Kicks : public CastingFixture, public ::testing::WithParamInterface<KickCase> {};

TEST_P(Kicks, ConfigureTheirHitAreaAndShowTheKickVisual) {
    buildCasting(power(GetParam().id), power(11));
    eng::Object& visual = world->create("kick visual");
    // The visual starts hidden and its timer at -1, so the checks after the cast pass only if the
    // cast itself shows the one and sets the other.
    visual.setActive(false);
    cha->kickObject = &visual;
    cha->KickObjectTime = -1;
    cha->LightPower();
    // All four tiers come from the same pool tag, including 31 and 32, whose reflect is false; the
    // tier shows only in the component's setting.
    const std::vector<eng::Object*> kicks = activeCopies("KickReflect");
    ASSERT_EQ(kicks.size(), 1u);
    auto* kick = kicks[0]->get<game::Kick>();
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->reflect, GetParam().reflect);
    EXPECT_EQ(kicks[0]->name, "Kick");
    EXPECT_TRUE(visual.activeSelf());
    EXPECT_FLOAT_EQ(cha->KickObjectTime, cha->maxKickObjectTime);
    // It rides on the character for 0.2 s of game time.
    frames(5);
    // Compared with the character's present position, not a saved one, since the character moves
    // on during these frames.
    EXPECT_NEAR(kicks[0]->position().x, body().position().x, 1e-4);
    // Together with the five frames above this passes the 0.2 s, so the kick must have been put
    // away by now.
    seconds(0.3);
    EXPECT_FALSE(kicks[0]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Powers, Kicks,
                         ::testing::Values(KickCase{31, false}, KickCase{32, false}, KickCase{33, true},
                                           KickCase{34, true}),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

// A shot flying at the character meets the kick: an aiming kick sends it straight back, the other turns
// it by 120 to 240 degrees.
class KickedShots : public CastingFixture, public ::testing::WithParamInterface<int> {};

TEST_P(KickedShots, TurnBackOrAwayByTheKicksTier) {
    const int id = GetParam();
    // A fixed seed makes the world's random draws the same on every run, so a failing angle can be
    // reproduced.
    world->random().setSeed(7);
    buildCasting(power(id), power(11));
    eng::Object& shot = world->create("shot");
    shot.tag = "Enemy proyectile";
    shot.layer = 15;
    shot.setPosition(body().position() + eng::Vec3{0.3f, 0, 0});
    auto& box = shot.add<eng::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {0.2f, 0.2f};
    auto& flight = shot.add<game::BasicEnemyProyectile>();
    // Without speed of its own the shot waits beside the character, within reach of the kick.
    flight.speed = 0;
    physics->setLayerCollision(8, 15, false);  // the character itself stays out of it
    frames(1);
    cha->LightPower();
    frames(3);
    EXPECT_TRUE(flight.reflected);
    // Brings a negative angle into the range 0 to 360 before comparing: -150 becomes 210, and -180
    // becomes 180.
    const float turn = std::fmod(shot.eulerAngles().z + 360, 360);
    if (id == 33) {
        EXPECT_NEAR(turn, 180, 1e-3);
    } else {
        // The range is half open: 120 itself is allowed, 240 is not.
        EXPECT_TRUE(turn >= 120 && turn < 240) << turn;
    }
}

INSTANTIATE_TEST_SUITE_P(Powers, KickedShots, ::testing::Values(31, 33),
                         [](const auto& info) { return "Id" + std::to_string(info.param); });

}  // namespace
}  // namespace playertest
