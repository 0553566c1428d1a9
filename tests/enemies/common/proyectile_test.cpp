/*
 * Checks that a shot marked for destruction is removed after five seconds of game time, and that
 * an unmarked one stays. The clock is slowed to half speed after the first activation, so a count
 * of real time would end too early.
 */
#include "game/enemies/common/proyectile.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

TEST(ProyectileRecord, ADestroyingShotGoesFiveSecondsOfGameTimeAfterItsFirstActivation) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy);
        eng::World world;
        auto& p = world.create("shot").add<game::Proyectile>();
        p.DestroyP = destroy;
        world.frame(0.05);  // first activation
        eng::Ref<eng::Object> shot = &p.gameObject();
        world.clock().timeScale = 0.5f;  // game time, not real time
        for (int i = 0; i < 196; ++i) world.frame(0.05);  // 4.9 s of game time
        EXPECT_TRUE(shot);
        // Eight half-speed frames add 0.2 s, which brings the total to 5.1 s.
        for (int i = 0; i < 8; ++i) world.frame(0.05);
        EXPECT_EQ(static_cast<bool>(shot), !destroy);
    }
}
