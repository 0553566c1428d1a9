// The level scenes' death screen leaves for the main menu through the reward offers' component, as built
// by the level builder: straight there, with no offer asked for.

#include "engine/core/scenes.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

namespace {
class DeathScreen : public testing_support::LevelWorld {};
}  // namespace

TEST_F(DeathScreen, ItsMainMenuButtonGoesThroughTheOfferStraightToTheMainMenu) {
    openLevel(1, 1);
    frames(5);
    auto* ads = world->findComponent<game::AdManager>(true);
    ASSERT_NE(ads, nullptr) << "the level holds the offers' component";
    EXPECT_TRUE(ads->levelLoaderGame);
    EXPECT_FALSE(ads->loaded()) << "a level asks for no ad";
    world->findByPath("UI/Death Screen")->setActive(true);
    tap("UI/Death Screen/Main Menu");
    run(5, [&] { return world->scenes().isActive("Main Menu"); });
    EXPECT_TRUE(world->scenes().isActive("Main Menu"));
}
