// Where the griffin is seen and struck, in the real boss stage: its body keeps the heights it follows
// the character by, while its picture, its hit area and its beak (where the laser leaves) hang together
// a little toward the line, clear of the counters in the screen's top right corner, and turn over with
// it below the line.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"

#include <gtest/gtest.h>

using testing_support::WholeGame;

namespace {

class GriffinLook : public WholeGame {
protected:
    game::BossGriffin* griffin = nullptr;

    void SetUp() override {
        WholeGame::SetUp();
        world->random().setSeed(5);
        openLevel(5, 3);
        frames(90);  // it has come in and hangs at its height
        griffin = world->findComponent<game::BossGriffin>();
        ASSERT_NE(griffin, nullptr);
    }

    struct Seen {
        float centre, top, bottom;  // of the picture as drawn
        bool turned;
    };
    Seen seen() const {
        const eng::Object& body = griffin->gameObject();
        const eng::SpriteRenderer& r = *griffin->bodyRenderer;
        const float scale = body.lossyScale().y, y = body.position().y;
        const float bottom = y - r.pivot.y * r.size.y * scale, top = y + (1 - r.pivot.y) * r.size.y * scale;
        return {(top + bottom) / 2, top, bottom, r.flipY};
    }
    float hitCentre() const { return griffin->bossCollider->worldShape().center.y; }
    float beak() const { return griffin->rayAttack->position().y; }
};

TEST_F(GriffinLook, ItsPictureHitAreaAndBeakHangTogetherTowardTheLineOnEitherSide) {
    const eng::Object& body = griffin->gameObject();
    ASSERT_FLOAT_EQ(body.position().y, game::BossGriffin::kUpperHeight);
    const Seen over = seen();
    EXPECT_FALSE(over.turned);
    EXPECT_LT(over.centre, body.position().y);
    EXPECT_LE(over.top, 5.5f);  // under the coin and crystal counters and the pause button
    EXPECT_NEAR(hitCentre(), over.centre, 0.05f);
    EXPECT_GT(beak(), over.centre);  // its beak is in the upper half of its head
    EXPECT_LT(beak(), over.top);

    // Below the line, where the spawn state puts it when the character is there.
    griffin->gameObject().setPosition({body.position().x, game::BossGriffin::kLowerHeight, 0});
    frames(2);
    const Seen under = seen();
    EXPECT_TRUE(under.turned);
    EXPECT_GT(under.centre, game::BossGriffin::kLowerHeight);
    EXPECT_GE(under.bottom, -7.0f);  // still on the screen
    EXPECT_NEAR(hitCentre(), under.centre, 0.05f);
    EXPECT_LT(beak(), under.centre);  // turned over with the picture
    EXPECT_GT(beak(), under.bottom);
}

}  // namespace
