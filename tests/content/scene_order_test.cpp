// The build: which scene stands at which index under which name, as the run and the loaders expect.

#include "content/scenes/credits.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "flow/scene_chain_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// Supplies the suite name for the tests below; the world, the save-backed opening and the input
// taps come from the base fixture.
class SceneOrder : public flowtest::SceneChainFixture {};

}  // namespace

// Both lookups matter here, because code elsewhere reaches scenes by index as well as by name, so
// inserting a scene in the middle shifts each later index and fails this test from that point on.
TEST_F(SceneOrder, EveryIndexHoldsItsScene) {
    const struct {
        int index;
        std::string name;
    } expected[] = {{0, "Intro"},
                    {1, "Main Menu"},
                    {2, "Level 1 (Library)"},
                    {3, "Level 2 (dungeon)"},
                    {4, "Level 3 (Frozen Room)"},
                    {5, "Level 4 (Inner Jungle)"},
                    {6, "Level 5 (SteampunkPortalRoom)"},
                    {7, "Level 6 (FinalBattle)"},
                    {8, "Store"},
                    {9, "Credits"},
                    {10, "Engine Demo"}};
    for (const auto& e : expected) {
        // A missing index gives null and ends the test at the ASSERT, before the name is read
        // through the pointer.
        const eng::SceneInfo* s = world->scenes().find(e.index);
        ASSERT_NE(s, nullptr) << e.index;
        EXPECT_EQ(s->name, e.name) << e.index;
    }
    EXPECT_EQ(content::kFirstScene, 0);
}

// CheckLevel turns LevelIndicator into a scene name, and that name has to resolve to the matching
// build index. Level 1 must land on kFirstLevelIndex and level 6 five places after it.
TEST_F(SceneOrder, LevelScenesAreNamedAsTheRunStateNamesThem) {
    game::GameStats& s = openWithSave(content::scenes::kIntro);
    for (int level = 1; level <= 6; ++level) {
        s.LevelIndicator = level;
        const eng::SceneInfo* scene = world->scenes().find(s.CheckLevel());
        ASSERT_NE(scene, nullptr) << level;
        EXPECT_EQ(scene->buildIndex, content::scenes::kFirstLevelIndex + level - 1);
    }
}

TEST_F(SceneOrder, OnlyTheIntroHoldsTheStateObject) {
    // The Intro is skipped here and loaded last, so a state object it creates cannot be found
    // while the other scenes are being checked.
    for (int index = 1; index < world->scenes().count(); ++index) {
        world->scenes().loadNow(index);
        EXPECT_EQ(world->findComponent<game::GameStats>(true), nullptr) << index;
    }
    world->scenes().loadNow(content::kFirstScene);
    EXPECT_NE(world->findComponent<game::GameStats>(true), nullptr);
}

TEST_F(SceneOrder, CreditsReturnToTheMainMenuBySkippingOrOnTheirOwn) {
    // The first skip ends the outro, the second the credits.
    openWithSave(content::scenes::kCredits);
    frames(5);
    tap("UI/Skip");
    frames(5);
    EXPECT_TRUE(world->scenes().isActive(content::scenes::kCredits));
    tap("UI/Skip");
    EXPECT_TRUE(runUntilScene("Main Menu", 1));

    openWithSave(content::scenes::kCredits);
    // Stops one second short of kCreditsSeconds. The cast drops any part frame, so the count
    // cannot overshoot, and the return to the menu has to happen in the wait that follows, without
    // a tap.
    frames(static_cast<int>((content::kCreditsSeconds - 1) / kFrame));
    EXPECT_TRUE(world->scenes().isActive(content::scenes::kCredits));
    EXPECT_TRUE(runUntilScene("Main Menu", 2));
}
