// The store's preview of the next stage and its continue button, across the boss stage and into the
// next level, in each language.

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "game/flow/level_loader_store.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the run as it stands on entering the store, what the preview should show,
// and where continue should lead.
struct StoreCase {
    const char* name;
    int level, stage, language;
    // The preview: the stage number (0: the boss crest instead) and the level name.
    int number;
    const char* levelName;
    // After continue.
    int nextLevel, nextStage;
    const char* nextScene;
};

// Stages run from 1 to 3 and then on to stage 1 of the next level: 1, 3 leads to 2, 1. A stage of
// 0 leads to stage 1 of the same level, as in 4, 0 to 4, 1. The scene depends on the level alone,
// so the boss stage loads the same one as the stage before it.
const StoreCase kCases[] = {
    {"AfterStageOne", 1, 1, 0, 2, "Library", 1, 2, "Level 1 (Library)"},
    {"AfterStageTwoTheBoss", 1, 2, 0, 0, "Library", 1, 3, "Level 1 (Library)"},
    {"AfterTheBossTheNextLevel", 1, 3, 0, 1, "Dungeon", 2, 1, "Level 2 (dungeon)"},
    {"AfterTheBossInSpanish", 2, 3, 1, 1, "Cuerto de hielo", 3, 1, "Level 3 (Frozen Room)"},
    {"FirstStoreOfABoughtLevelInFrench", 4, 0, 2, 1, "Jungla", 4, 1, "Level 4 (Inner Jungle)"},
    {"BeforeTheFinalBattleInEnglish", 5, 3, 0, 1, "Tower exterior", 6, 1, "Level 6 (FinalBattle)"},
    {"BeforeTheFinalBattleInSpanish", 5, 3, 1, 1, "Exterior de la torre", 6, 1, "Level 6 (FinalBattle)"},
};

class StoreLoader : public flowtest::SceneChainFixture, public ::testing::WithParamInterface<StoreCase> {};

std::string label(eng::World& world, const char* path) {
    eng::Object* o = world.findByPath(path);
    eng::Text* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
    // A missing object or text gives a marker string, so the comparison fails with a readable
    // message instead of following a null pointer.
    return t ? t->text : "<no label>";
}

}  // namespace

TEST_P(StoreLoader, PreviewsTheNextStageAndContinueGoesThere) {
    const StoreCase& c = GetParam();
    game::GameStats& s = openWithSave("Store", [&](game::GameStats& st) {
        st.RunInProgress = true;
        st.LevelIndicator = c.level;
        st.LevelCount = c.stage;
        st.LanguageSelect = c.language;
        st.numOfHearts = 8;
        st.SaveCurrentHearts = 2;
    });
    frames(1);
    EXPECT_TRUE(s.isInStore);
    EXPECT_EQ(s.SaveCurrentHearts, 8);  // the next stage starts with full hearts
    ASSERT_TRUE(savedFile().has_value());
    EXPECT_TRUE(savedFile()->IsInStore);
    EXPECT_EQ(savedFile()->CurrentHearts, 8);

    // The number and the boss crest exclude each other: exactly one of them is shown, and the
    // crest only when stage 3 is next.
    EXPECT_EQ(shown("UI/Store/Next Stage/LevelCountNumber"), c.number != 0);
    EXPECT_EQ(shown("UI/Store/Next Stage/BossLevelImage"), c.number == 0);
    if (c.number) {
        EXPECT_EQ(label(*world, "UI/Store/Next Stage/LevelCountNumber"), std::to_string(c.number));
    }
    EXPECT_EQ(label(*world, "UI/Store/Next Stage/Level Name"), c.levelName);

    // Taken before the tap, since continue may raise it. The maximum below means that going on in
    // a lower level must not reduce the furthest level reached.
    const int reachedBefore = s.LevelReached;
    tap("UI/Store/Continue");
    EXPECT_FALSE(s.isInStore);
    EXPECT_EQ(s.LevelIndicator, c.nextLevel);
    EXPECT_EQ(s.LevelCount, c.nextStage);
    EXPECT_EQ(s.LevelReached, std::max(reachedBefore, c.nextLevel));
    ASSERT_TRUE(savedFile().has_value());
    EXPECT_TRUE(savedFile()->RunInProgress);
    EXPECT_FALSE(savedFile()->IsInStore);
    EXPECT_EQ(savedFile()->SavedLevelIndicator, c.nextLevel);
    EXPECT_EQ(savedFile()->SavedLevelCount, c.nextStage);
    // The next stage must start from the beginning of its clock, not from a checkpoint of the
    // stage just finished.
    EXPECT_EQ(savedFile()->savedLevelPercentage, 0);
    EXPECT_TRUE(runUntilScene(c.nextScene)) << "still in " << world->scenes().activeName();
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(NextStage, StoreLoader, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreLevelName, LevelsOutsideTheTableLeaveTheLabelAsItIs) {
    eng::World world;
    eng::Object& o = world.create("Store");
    auto& text = o.add<eng::Text>();
    auto& loader = o.add<game::LevelLoaderStore>();
    loader.LevelName = &text;
    text.text = "Library";
    // 0 and 7 lie just outside levels 1 to 6, one on each side, so both ends of the range are
    // covered.
    loader.checkNextLevelName(0);
    loader.checkNextLevelName(7);
    EXPECT_EQ(text.text, "Library");
}
