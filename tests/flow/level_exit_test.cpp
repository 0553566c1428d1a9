// The level's ways out to the main menu. Once one has begun the level writes nothing more of the run
// into the state object and the character cannot be hurt: the live play behind the loading screen
// changes neither what a dead run leaves in the file nor a kept run the player chose to keep.

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/layers.hpp"
#include "game/core/scenes.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPauseButton = "UI/Pause Interface/Pause Button";
constexpr const char* kPauseMainMenu = "UI/Pause Interface/Pause Menu/Main Menu";
constexpr const char* kDeathMainMenu = "UI/Death Screen/Main Menu";

class LevelExit : public testing_support::LevelWorld {
protected:
    game::character* cha = nullptr;

    void openLibrary() {
        openLevel(1, 1, [](game::GameStats& s) { s.coins = 0; });
        cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
    }
    bool inMainMenu() const { return world->scenes().isActive(game::scenes::kMainMenu); }
    // What a book's shot does when it meets the character, strong enough to end the run.
    void shootTheCharacter() {
        world->beginBuild();
        eng::Object& shot = world->create("Stray Shot");
        shot.tag = std::string(game::tags::kEnemyProyectile);
        shot.layer = game::layers::kEnemyShot;
        shot.setPosition(cha->gameObject().position());
        shot.add<game::Proyectile>().Damage = 99;
        auto& reach = shot.add<eng::CircleCollider2D>();
        reach.radius = 1;
        reach.isTrigger = true;
        world->endBuild();
    }
};

}  // namespace

TEST_F(LevelExit, ADeadRunsCoinsNeverReachTheFile) {
    openLibrary();
    run(3);
    cha->coins = 57;  // picked up on the way
    cha->Health = 0;
    run(1.5);  // the death screen shows after a second of real time
    tap(kDeathMainMenu);
    run(6, [&] { return inMainMenu(); });
    ASSERT_TRUE(inMainMenu());
    frames(2);
    EXPECT_EQ(game::GameStats::stats->coins, 0);
    const auto file = savedRecord();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Coins, 0);
    EXPECT_FALSE(file->RunInProgress);
}

TEST_F(LevelExit, AHitWhileLeavingThroughThePauseMenuNeitherHurtsNorEndsTheKeptRun) {
    openLibrary();
    run(6);  // the pause button takes fingers after five seconds
    tap(kPauseButton);
    tap(kPauseMainMenu);
    const int hearts = cha->Health;
    shootTheCharacter();
    run(0.5);
    EXPECT_EQ(cha->Health, hearts);
    run(6, [&] { return inMainMenu(); });
    ASSERT_TRUE(inMainMenu());
    frames(2);
    const auto file = savedRecord();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->RunInProgress);
}

TEST_F(LevelExit, PlayBeforeAnyExitStillHurtsAndStillCountsCoins) {
    openLibrary();
    run(3);
    cha->coins = 12;
    const int hearts = cha->Health;
    shootTheCharacter();
    run(0.3);
    EXPECT_LT(cha->Health, hearts);
    EXPECT_EQ(game::GameStats::stats->coins, 12);
}
