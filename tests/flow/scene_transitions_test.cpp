// Every way from one scene to the next: what the run state becomes, what reaches the save file, and
// which scene opens. Each case starts from a save as an earlier session would have left it.

#include "content/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/character.hpp"
#include "game/state/save_json.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::GameStats;
using game::SaveRecord;

// One row of the table below: `save` shapes the state that is written to the file before `from`
// opens, `act` leaves that scene, and `expect` compares the live state and the file once `arrives`
// is active.
struct Transition {
    const char* name;
    const char* from;
    std::function<void(GameStats&)> save;
    std::function<void(flowtest::SceneChainFixture&)> act;
    const char* arrives;
    // Checked the moment the next scene opens, before its first frame.
    std::function<void(const GameStats&, const SaveRecord&)> expect;
};

// The returned step keeps the bare pointer, so the path must outlive the table; the string
// literals used here do.
std::function<void(flowtest::SceneChainFixture&)> tapping(const char* path) {
    return [path](flowtest::SceneChainFixture& f) { f.tap(path); };
}

// Early in the stage, inside the first checkpoint's percent: the level's loader leaves.
std::function<void(flowtest::SceneChainFixture&)> levelLoader(void (game::LevelLoaderGame::*operation)(),
                                                              bool afterDeath = false) {
    // Both arguments are captured by value because the step runs long after this function has
    // returned.
    return [operation, afterDeath](flowtest::SceneChainFixture& f) {
        f.frames(5);
        auto* loader = f.liveWorld().findComponent<game::LevelLoaderGame>();
        // A failure here ends only the step. The test then fails as well, when the expected scene
        // does not open.
        ASSERT_NE(loader, nullptr);
        if (afterDeath) {
            auto* cha = f.liveWorld().findComponent<game::character>();
            ASSERT_NE(cha, nullptr);
            cha->Health = 0;
            // 90 frames are 1.5 s.
            f.frames(90);  // the death screen comes up
        }
        (loader->*operation)();
    };
}

// Sets the saved position and the live one alike. A case that needs them to differ, as after a
// restart, changes the live fields afterwards. Nothing is written here: openWithSave() saves once
// the callback returns.
void savedRun(GameStats& s, int level, int stage, bool inStore) {
    s.RunInProgress = true;
    s.SavedLevelIndicator = level;
    s.SavedLevelCount = stage;
    s.isInStore = inStore;
    s.LevelIndicator = level;
    s.LevelCount = stage;
}

// Rows run independently, each in its own fixture with its own data folder. The name becomes part
// of the test's name, so it has to be unique and made of letters and digits.
const Transition kTransitions[] = {
    {"NewRun", "Main Menu", [](GameStats& s) { s.coins = 250; }, tapping("UI/Main Menu/Start"), "Level 1 (Library)",
     [](const GameStats& s, const SaveRecord& file) {
         EXPECT_EQ(s.LevelIndicator, 1);
         EXPECT_EQ(s.LevelCount, 1);
         // Coins left over from before, 250 here, do not carry into a new run.
         EXPECT_EQ(s.coins, 0);
         EXPECT_FALSE(s.RunInProgress);
         EXPECT_EQ(file.SavedLevelIndicator, 1);
         EXPECT_EQ(file.SavedLevelCount, 1);
         // These are the plain starting values, 6 hearts and 30 mana; the next case shows what the
         // bought extras make of them.
         EXPECT_EQ(file.MaxHearts, 6);
         EXPECT_EQ(file.Manalight, 30);
         EXPECT_FALSE(file.RunInProgress);
     }},
    {"NewRunWithExtraHeartsAndManaJar", "Main Menu",
     [](GameStats& s) {
         s.ExtraHearts = true;
         s.ManaJar = true;
     },
     tapping("UI/Main Menu/Start"), "Level 1 (Library)",
     [](const GameStats& s, const SaveRecord& file) {
         // The extras raise the hearts from 6 to 10 and each mana total from 30 to 60. They are
         // used up by this start, so both flags must be off in the state and in the file, or the
         // next run would get them again.
         EXPECT_EQ(s.numOfHearts, 10);
         EXPECT_EQ(s.SaveCurrentHearts, 10);
         EXPECT_EQ(s.totalLightMana, 60);
         EXPECT_EQ(s.totalDarkMana, 60);
         EXPECT_FALSE(s.ExtraHearts);
         EXPECT_FALSE(s.ManaJar);
         EXPECT_EQ(file.MaxHearts, 10);
         EXPECT_EQ(file.CurrentHearts, 10);
         EXPECT_EQ(file.Manalight, 60);
         EXPECT_EQ(file.ManaDark, 60);
         EXPECT_FALSE(file.ExtraHeartsBought);
         EXPECT_FALSE(file.ManaJarBought);
     }},
    {"NewRunOverASavedRun", "Main Menu",
     [](GameStats& s) {
         // The old run is at level 4, stage 2, with 80 percent done. All of it must be gone from
         // the file too, or the menu would offer the old run again.
         savedRun(s, 4, 2, false);
         s.coins = 300;
         s.SavedLevelPercentage = 80;
     },
     tapping("UI/Main Menu/New Run"), "Level 1 (Library)",
     [](const GameStats& s, const SaveRecord& file) {
         EXPECT_EQ(s.LevelIndicator, 1);
         EXPECT_EQ(s.coins, 0);
         EXPECT_FALSE(s.RunInProgress);
         EXPECT_FALSE(s.RunInProgressPortalBoost);
         EXPECT_EQ(file.SavedLevelIndicator, 1);
         EXPECT_EQ(file.SavedLevelCount, 1);
         EXPECT_EQ(file.savedLevelPercentage, 0);
         EXPECT_FALSE(file.RunInProgress);
     }},
    {"BoughtStartLevel", "Main Menu",
     [](GameStats& s) {
         s.LevelBought = true;
         s.leveBoughtID = 3;
         s.LevelBoughtCoins = 400;
         s.ExtraHearts = true;
     },
     tapping("UI/Main Menu/Start"), "Store",
     [](const GameStats& s, const SaveRecord& file) {
         // A bought level opens in the store ahead of its first stage, which is why the stage
         // count is 0 and not 1. The coins that came with the purchase replace the run's coins,
         // and the purchase is reset to its unbought state, with ID 1.
         EXPECT_EQ(s.LevelIndicator, 3);
         EXPECT_EQ(s.LevelCount, 0);
         EXPECT_EQ(s.coins, 400);
         EXPECT_FALSE(s.LevelBought);
         EXPECT_EQ(s.leveBoughtID, 1);
         EXPECT_EQ(s.LevelName, "Level 3 (Frozen Room)");
         EXPECT_EQ(s.numOfHearts, 10);
         EXPECT_EQ(file.Coins, 400);
         EXPECT_FALSE(file.LevelBought);
         EXPECT_EQ(file.SavedLevelIndicator, 3);
         EXPECT_EQ(file.SavedLevelCount, 0);
         EXPECT_FALSE(file.RunInProgress);
     }},
    {"ContinueInAStore", "Main Menu",
     [](GameStats& s) {
         savedRun(s, 2, 2, true);
         s.LevelIndicator = 1;  // a fresh process knows only the saved position
         s.LevelCount = 1;
     },
     tapping("UI/Main Menu/Continue"), "Store",
     [](const GameStats& s, const SaveRecord& file) {
         // The live position was 1/1, so 2/2 can only have come from the saved fields.
         EXPECT_EQ(s.LevelIndicator, 2);
         EXPECT_EQ(s.LevelCount, 2);
         EXPECT_TRUE(s.RunInProgressPortalBoost);
         EXPECT_TRUE(s.LoadingSavedLevel);
         EXPECT_TRUE(file.RunInProgress);
         EXPECT_TRUE(file.IsInStore);
     }},
    {"ContinueDuringStageTwo", "Main Menu",
     [](GameStats& s) {
         savedRun(s, 1, 2, false);
         // The live count differs from the saved 2 on purpose: the stage that opens must follow
         // the save.
         s.LevelCount = 1;
         s.SavedLevelPercentage = 40;
         s.savedLightPowerID = 11;  // the ear shield, bought in the last store
     },
     tapping("UI/Main Menu/Continue"), "Level 1 (Library)",
     [](const GameStats& s, const SaveRecord& file) {
         EXPECT_EQ(s.LevelIndicator, 1);
         EXPECT_EQ(s.LevelCount, 2);
         // Asserted, since the next line reads through the pointer. Only the ID is saved, so the
         // power itself has to be found again from 11.
         ASSERT_NE(s.powerLight, nullptr);
         EXPECT_EQ(s.powerLight->id, 11);
         EXPECT_TRUE(s.RunInProgressPortalBoost);
         EXPECT_EQ(file.savedLevelPercentage, 40);
         EXPECT_FALSE(file.IsInStore);
     }},
    {"ContinueAfterTheBossStoreOfASavedCountOfFour", "Main Menu", [](GameStats& s) { savedRun(s, 2, 4, false); },
     tapping("UI/Main Menu/Continue"), "Level 3 (Frozen Room)",
     [](const GameStats& s, const SaveRecord&) {
         // Stage 3 is a level's last, so a saved count of 4 means that the level is finished: 2/4
         // continues at 3/1.
         EXPECT_EQ(s.LevelIndicator, 3);
         EXPECT_EQ(s.LevelCount, 1);
     }},
    {"PauseMenuExitKeepsTheRun", "Level 2 (dungeon)",
     [](GameStats& s) {
         savedRun(s, 2, 2, false);
         s.coins = 120;
     },
     levelLoader(&game::LevelLoaderGame::backtoMainMenuPauseButton), "Main Menu",
     [](const GameStats& s, const SaveRecord& file) {
         // Leaving through the pause menu keeps the position and the coins, in contrast to the
         // death exit below.
         EXPECT_TRUE(s.RunInProgress);
         EXPECT_EQ(s.LevelIndicator, 2);
         EXPECT_EQ(s.LevelCount, 2);
         EXPECT_EQ(s.coins, 120);
         EXPECT_TRUE(file.RunInProgress);
         EXPECT_EQ(file.SavedLevelIndicator, 2);
     }},
    {"DeathExitEndsTheRun", "Level 2 (dungeon)",
     [](GameStats& s) {
         savedRun(s, 2, 2, false);
         s.numOfHearts = 8;
         s.CoinTicket = true;
     },
     levelLoader(&game::LevelLoaderGame::backToMainMenu, true), "Main Menu",
     [](const GameStats& s, const SaveRecord& file) {
         // Death clears the run: the position returns to 1/1, the hearts from 8 to the plain 6,
         // and the ticket is lost.
         EXPECT_FALSE(s.RunInProgress);
         EXPECT_EQ(s.LevelIndicator, 1);
         EXPECT_EQ(s.LevelCount, 1);
         EXPECT_EQ(s.numOfHearts, 6);
         EXPECT_FALSE(s.CoinTicket);
         EXPECT_FALSE(file.RunInProgress);
     }},
    {"StoreMainMenuButtonKeepsTheRun", "Store", [](GameStats& s) { savedRun(s, 1, 2, true); },
     [](flowtest::SceneChainFixture& f) {
         f.tap("UI/Store/Main Menu");  // it asks first
         f.tap("UI/Leave Question/Yes");
     },
     "Main Menu",
     [](const GameStats& s, const SaveRecord& file) {
         EXPECT_TRUE(s.RunInProgress);
         EXPECT_TRUE(s.isInStore);
         EXPECT_EQ(s.LevelCount, 2);
         EXPECT_TRUE(file.RunInProgress);
         EXPECT_TRUE(file.IsInStore);
     }},
};

// The fixture is an ordinary test fixture, so the parameter interface is mixed in separately to
// let TEST_P pass it the rows.
class SceneTransitions : public flowtest::SceneChainFixture, public ::testing::WithParamInterface<Transition> {};
class SceneChange : public flowtest::SceneChainFixture {};

}  // namespace

TEST_P(SceneTransitions, RunStateAndSaveFileAtTheNextScene) {
    const Transition& t = GetParam();
    openWithSave(t.from, t.save);
    // Without this check a start scene that failed to open would show up only as a confusing
    // failure in the step.
    ASSERT_TRUE(world->scenes().isActive(t.from));
    t.act(*this);
    ASSERT_TRUE(runUntilScene(t.arrives)) << "still in " << world->scenes().activeName();
    // Read at once, before another frame lets the new scene save something of its own.
    std::optional<SaveRecord> file = savedFile();
    ASSERT_TRUE(file.has_value());
    t.expect(stats(), *file);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SceneTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

// The test's data folder starts without a run, so the first half sees the menu of a new player.
// The second opening writes a run and goes through the intro again in the same world.
TEST_F(SceneChange, MainMenuShowsStartWithoutASavedRunAndContinueWithOne) {
    openWithSave("Main Menu");
    EXPECT_TRUE(shown("UI/Main Menu/Start"));
    EXPECT_FALSE(shown("UI/Main Menu/Continue"));
    EXPECT_FALSE(shown("UI/Main Menu/New Run"));
    EXPECT_FALSE(shown("UI/Transition"));

    openWithSave("Main Menu", [](GameStats& s) { savedRun(s, 3, 1, false); });
    EXPECT_FALSE(shown("UI/Main Menu/Start"));
    EXPECT_TRUE(shown("UI/Main Menu/Continue"));
    EXPECT_TRUE(shown("UI/Main Menu/New Run"));
}

TEST_F(SceneChange, ASavedRunAtNoPlaceOfTheGameIsNotOfferedAndTheSaveIsKept) {
    // Continue once loaded a scene that does not exist and showed the loading screen for ever.
    for (auto [level, stage] : {std::pair{9, 1}, std::pair{0, 2}, std::pair{3, 7}, std::pair{0, 4}, std::pair{6, 4},
                                std::pair{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << level << "/" << stage);
        // As openWithSave, with the file looked at before the menu opens.
        world->scenes().loadNow(content::scenes::kIntroIndex);
        frames(1);
        // The pairs break the range in different ways: levels of 0, below 0 or too high, a count
        // of 7, and a count of 4 with no level to move on to. The table's 2/4 shows that a count
        // of 4 alone is not refused.
        savedRun(stats(), level, stage, false);
        stats().SaveStats();
        // Taken before the menu opens, so that whatever the menu writes shows up in the
        // comparison.
        const std::string before = readFile("player.text");
        testing_support::LogCapture log;
        world->scenes().loadNow("Main Menu");
        // Thirty frames give the menu many chances to look at the save, so a message repeated on
        // each look would be counted more than once.
        frames(30);
        EXPECT_TRUE(shown("UI/Main Menu/Start"));
        EXPECT_FALSE(shown("UI/Main Menu/Continue"));
        std::size_t told = 0;
        for (const std::string& line : log.lines())
            told += line.find("is no place in the game: it is not offered to continue") != std::string::npos;
        EXPECT_EQ(told, 1u) << "one line, however often the menu looks";
        // Nothing of the save changes but what every opening of the menu sets (its timed reward's
        // clock, the language marked as chosen).
        auto was = game::readSaveJson(before).record;
        const auto is = game::readSaveJson(readFile("player.text")).record;
        ASSERT_TRUE(was && is);
        // Copying the two fields that may change into the old record lets one comparison cover all
        // the others.
        was->TimedRewardLastDate = is->TimedRewardLastDate;
        was->languageSelected = is->languageSelected;
        EXPECT_EQ(*is, *was) << readFile("player.text");
    }
}

TEST_F(SceneChange, ContinueSavesNothing) {
    openWithSave("Main Menu", [](GameStats& s) { savedRun(s, 1, 2, false); });
    // Read after the menu has opened, so the menu's own writes are already in it and only those of
    // Continue could make a difference.
    const std::string before = readFile("player.text");
    tap("UI/Main Menu/Continue");
    ASSERT_TRUE(runUntilScene("Level 1 (Library)"));
    // The raw text is compared, which would catch even a rewrite that changed nothing but the
    // format.
    EXPECT_EQ(readFile("player.text"), before);
}

TEST_F(SceneChange, LeavingClosesTheCurtainForItsTimeThenTheSliderFollowsTheLoadToTheNextScene) {
    openWithSave("Main Menu");
    const double tappedAt = world->clock().realTime();
    tap("UI/Main Menu/Start");
    // The tap only runs the listeners; a frame passes before the curtain and the glow are looked
    // at.
    frames(1);
    EXPECT_TRUE(shown("UI/Transition"));
    EXPECT_TRUE(shown("UI/Main Menu/Start Glow"));

    auto* slider = world->findByPath("UI/Loading Screen/Loading Slider")->get<eng::Slider>();
    std::vector<float> values;
    double loadingFrom = -1;
    while (!world->scenes().isActive("Level 1 (Library)") && values.size() < 600) {
        if (shown("UI/Loading Screen")) {
            // The first frame with the loading screen marks the end of the curtain's time.
            if (loadingFrom < 0) loadingFrom = world->clock().realTime();
            EXPECT_FALSE(shown("UI/Main Menu/Start Glow"));
            // Sampled before the next frame runs, so each frame of the load adds exactly one
            // value.
            values.push_back(slider->value());
        }
        frames(1);
    }
    ASSERT_TRUE(world->scenes().isActive("Level 1 (Library)"));
    // The small allowance is for rounding in the sum of many frame times.
    EXPECT_GE(loadingFrom - tappedAt, 0.8 - 1e-6);  // the menu's transition time, in real time
    // One value per frame of the load: its progress (0.9 / kLoadFrames more each frame) over 0.9; the
    // frame that reaches 0.9 shows the full bar and the next scene replaces it at that frame's end.
    const int steps = eng::SceneManager::kLoadFrames;
    // Asserted before the loop below, which indexes `values` up to this count.
    ASSERT_EQ(values.size(), static_cast<size_t>(steps));
    // The samples climb evenly from 0 to one step short of full.
    for (int k = 0; k < steps; ++k) EXPECT_NEAR(values[k], static_cast<float>(k) / steps, 1e-5f) << k;
}

TEST_F(SceneChange, ASecondTapWhileLeavingStartsNothingMore) {
    openWithSave("Store", [](GameStats& s) { savedRun(s, 1, 1, true); });
    testing_support::LogCapture log;
    tap("UI/Store/Continue");
    // The second tap comes before any frame has run, while the button is still shown.
    tap("UI/Store/Continue");
    ASSERT_TRUE(runUntilScene("Level 1 (Library)"));
    frames(120);
    // The store's Continue moves the run one stage on, from 1 to 2; a second tap that counted
    // would have made it 3.
    EXPECT_EQ(stats().LevelCount, 2);
    EXPECT_EQ(log.count("scene loaded: Level 1 (Library)"), 1u);

    openWithSave("Main Menu", [](GameStats& s) {
        // The same state object is still in use from the first half. With a run in progress the
        // menu would hide Start, and tap() would fail on a hidden button.
        s.RunInProgress = false;
        s.ExtraHearts = true;
    });
    // The first half already logged a load of this same scene, which would spoil the count below.
    log.clear();
    tap("UI/Main Menu/Start");
    tap("UI/Main Menu/Start");
    ASSERT_TRUE(runUntilScene("Level 1 (Library)"));
    // Two more seconds leave time for a second load, had one been started, to finish and be
    // logged.
    frames(120);
    EXPECT_EQ(log.count("scene loaded: Level 1 (Library)"), 1u);
}
