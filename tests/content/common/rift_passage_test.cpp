// Through a rift and out on the other side of the line: wherever in its reach a rift takes the
// character, held or falling, it comes out in its new world's half of the screen, and a character the
// rift misses stays in its own. A character left under the line in the normal world (or over it in the
// mirrored one) is off the camera's view with no way back.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/flow/start_level_character.hpp"
#include "game/player/character.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct PassCase {
    float height;  // from the line, as the character comes to the rift
    bool mirrored;  // it comes from the mirrored world
    bool held;
    int taken;  // the rift is meant to reach it (1), to miss it (0), or either
    float towardLine = 0;  // its speed toward the line as it comes
};

std::string caseName(const testing::TestParamInfo<PassCase>& info) {
    const PassCase& c = info.param;
    return std::string(c.mirrored ? "FromBelow" : "FromAbove") + std::to_string(int(c.height * 100)) +
           (c.held ? "Held" : "Falling") + std::to_string(int(c.towardLine));
}

class RiftPassage : public testing_support::WholeGame, public testing::WithParamInterface<PassCase> {};

}  // namespace

TEST_P(RiftPassage, EndsOnItsWorldsSideOfTheLine) {
    const PassCase& c = GetParam();
    openLevel(1, 1);
    auto* cha = world->findComponent<game::character>();
    auto* flight = world->findComponent<game::StartLevelCharacter>();
    ASSERT_TRUE(cha && flight);
    run(15, [&] { return flight->lerpPct >= 1 && !flight->IsLerping; });  // the flight into the stage is over
    float rift = 0;
    for (eng::Object* r : world->findAllWithTag("Rift"))
        if (rift == 0 || r->position().x < rift) rift = r->position().x;
    ASSERT_GT(rift, 0);

    if (c.mirrored) {
        cha->top = true;
        cha->upspeed = -std::fabs(cha->upspeed);
        cha->gameObject().setLocalEulerAngles({180, 0, 0});
    }
    // Just short of the rift's reach, at full speed, coming to the line as the case says.
    cha->speed = cha->maxspeed;
    cha->gameObject().setPosition({rift - 1.0f, c.mirrored ? -c.height : c.height, 0});
    cha->rb->setVelocity({0, c.mirrored ? c.towardLine : -c.towardLine});
    if (c.held) play(std::to_string(world->clock().realTime()) + " hold 1.5\n");
    run(1.5);

    if (c.taken >= 0) {
        EXPECT_EQ(cha->top != c.mirrored, c.taken == 1) << "the rift " << (c.taken ? "missed" : "took") << " it";
    }
    const float y = cha->gameObject().position().y;
    EXPECT_EQ(y < 0, cha->top) << "at " << y << " in the " << (cha->top ? "mirrored" : "normal") << " world";
}

constexpr int kTaken = 1, kMissed = 0, kEither = -1;

INSTANTIATE_TEST_SUITE_P(
    Heights, RiftPassage,
    testing::Values(
        // Near the line, resting on it or coming to it.
        PassCase{0.45f, false, false, kTaken}, PassCase{0.45f, true, true, kTaken}, PassCase{0.45f, true, false, kTaken, 4},
        PassCase{0.9f, false, true, kTaken}, PassCase{0.9f, true, false, kTaken},
        PassCase{1.2f, false, false, kTaken}, PassCase{1.2f, true, false, kTaken}, PassCase{1.2f, true, true, kTaken},
        PassCase{1.2f, false, true, kTaken},
        // At the tips of its picture, still or on the way to the line: the push alone left these under the line.
        PassCase{1.7f, false, false, kTaken}, PassCase{1.7f, true, false, kTaken}, PassCase{1.7f, true, true, kTaken},
        PassCase{1.7f, false, true, kTaken}, PassCase{1.6f, true, false, kTaken, 2}, PassCase{1.75f, false, false, kEither, 2},
        PassCase{1.8f, true, false, kEither, 4}, PassCase{1.9f, false, false, kEither, 4}, PassCase{2.2f, true, false, kEither, 6},
        PassCase{2.0f, false, false, kEither, 8},
        // Well over it.
        PassCase{2.6f, false, false, kMissed}, PassCase{2.6f, true, true, kMissed}),
    caseName);
