/*
 * Checks that RippleEffect puts the ripple's centre on the object tagged Player at once, while the
 * strength is written by the frames that follow, to the effect on the same camera.
 */
#include "game/player/ripple_post_processor.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/ripple_effect.hpp"

#include <gtest/gtest.h>

TEST(CameraRipple, StartsOnThePlayerAtFullStrengthAndLosesATenthPerFrame) {
    eng::World world;
    auto& player = world.create("Character");
    player.tag = "Player";
    player.setPosition({12.5f, -3.0f, 0});
    auto& camera = world.create("Main Camera");
    auto& effect = camera.add<eng::RippleEffect>();
    auto& ripple = camera.add<game::RipplePostProcessor>();
    world.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(effect.getFloat("_Amount"), 0.0f);

    ripple.RippleEffect();
    EXPECT_FLOAT_EQ(effect.getFloat("_CenterX"), 12.5f);
    EXPECT_FLOAT_EQ(effect.getFloat("_CenterY"), -3.0f);
    // The first frame shows the full 50; then 50 * 0.9 = 45, 45 * 0.9 = 40.5, 40.5 * 0.9 = 36.45.
    const float expected[] = {50.0f, 45.0f, 40.5f, 36.45f};
    for (float e : expected) {
        world.frame(1.0 / 60);
        EXPECT_NEAR(effect.getFloat("_Amount"), e, 1e-3);
    }
}
