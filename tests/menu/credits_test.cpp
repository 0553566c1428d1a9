// The credits scene as the game builds it: the outro, the three pages through black, skipping, the
// headings in each language, and the run they end.

#include "content/scenes/credits.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "game/localisation/language_manager_credits.hpp"
#include "game/menu/credits_manager.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Plays the credits scene from a prepared save and follows its progress through the lines it logs,
// which are compared with this list in order. Other tests tap the skip button, read the headings
// in each language or check the save that the scene leaves behind. Waits for the main menu have a
// time limit, so credits that never end fail a test instead of hanging it.
const std::vector<std::string> kCreditLogs{"start credits", "black 1", "credits 1", "black 2", "credits 2",
                                           "black 2",       "credits 3", "black 3", "End"};

class Credits : public flowtest::SceneChainFixture {
protected:
    // Keeps the lines found in kCreditLogs in the order they were logged and drops the rest.
    // Repeats are kept, which matters because "black 2" is expected twice.
    std::vector<std::string> creditLogs(const testing_support::LogCapture& log) const {
        std::vector<std::string> out;
        for (const std::string& l : log.lines())
            if (std::find(kCreditLogs.begin(), kCreditLogs.end(), l) != kCreditLogs.end()) out.push_back(l);
        return out;
    }
    game::CreditsManager* manager() const { return world->findComponent<game::CreditsManager>(); }
    // Gives "(none)" for a missing object or text, so a wrong path fails the comparison instead of
    // crashing.
    std::string label(const char* path) const {
        eng::Object* o = world->findByPath(path);
        auto* t = o ? o->get<eng::Text>() : nullptr;
        return t ? t->text : "(none)";
    }
};

TEST_F(Credits, UnskippedTheyLogInOrderAndReachTheMainMenuAfterThreePagesAndFourFades) {
    testing_support::LogCapture log;
    openWithSave(content::scenes::kCredits);
    // Stops half a second short of the full length, when the scene must still be running.
    frames(static_cast<int>((content::kCreditsSeconds - 0.5) / kFrame));
    EXPECT_TRUE(world->scenes().isActive(content::scenes::kCredits));
    // All but the last two lines, "black 3" and "End", which may only come in the time that
    // remains.
    EXPECT_EQ(creditLogs(log), std::vector<std::string>(kCreditLogs.begin(), kCreditLogs.end() - 2));
    EXPECT_TRUE(runUntilScene("Main Menu", 3));
    EXPECT_EQ(creditLogs(log), kCreditLogs);
}

TEST_F(Credits, TheFirstSkipEndsTheOutroAndTheSecondTheCredits) {
    testing_support::LogCapture log;
    openWithSave(content::scenes::kCredits);
    frames(30);
    // Makes sure the 30 frames ended inside the outro; otherwise the first skip would already end
    // the credits.
    ASSERT_TRUE(manager()->IsWatchingOutro);
    tap("UI/Skip");
    frames(1);
    EXPECT_FALSE(manager()->IsWatchingOutro);
    EXPECT_TRUE(log.contains("start credits")) << "the credits start at once";
    // Three seconds are enough to pass the first black and reach page one, so the second skip is
    // made from a page and "credits 2" must not be logged.
    frames(static_cast<int>(3 / kFrame));
    EXPECT_TRUE(log.contains("credits 1"));
    EXPECT_TRUE(shown("UI/Credits 1"));
    tap("UI/Skip");
    EXPECT_TRUE(runUntilScene("Main Menu", 2));
    EXPECT_FALSE(log.contains("credits 2"));
}

struct LanguageCase {
    int language;
    const char* team;
    const char* music;
    const char* memberOne;
    const char* memberTwo;
    const char* memberThree;
    const char* skip;
};

// gtest finds this function through the namespace of its argument, so it has to stay next to
// LanguageCase. Failures then name the language instead of printing the struct's raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << "language " << c.language; }

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test
// besides the one from Credits.
class CreditsLanguages : public Credits, public testing::WithParamInterface<LanguageCase> {};

TEST_P(CreditsLanguages, HeadingsFollowTheSelectedLanguage) {
    const LanguageCase& c = GetParam();
    openWithSave(content::scenes::kCredits, [&](game::GameStats& s) { s.LanguageSelect = c.language; });
    frames(2);
    EXPECT_EQ(label("UI/Credits 1/Team"), c.team);
    EXPECT_EQ(label("UI/Credits 2/Music"), c.music);
    EXPECT_EQ(label("UI/Credits 1/Member One Role"), c.memberOne);
    EXPECT_EQ(label("UI/Credits 1/Member Two Role"), c.memberTwo);
    EXPECT_EQ(label("UI/Credits 1/Member Three Role"), c.memberThree);
    EXPECT_EQ(label("UI/Skip/Text"), c.skip);
    // rfind with position 0 can match only at the very start, so 0 means that the text begins with
    // this heading, whatever follows it. Languages 0, 2 and 7 all expect the English one.
    EXPECT_EQ(label("UI/Credits 2/Additional Effects").rfind(c.language == 1 ? "Efectos adicionales de " : "Aditional Effects from ", 0), 0u);
}

// French reads the English headings: its column holds placeholders ("Team" for Music).
INSTANTIATE_TEST_SUITE_P(
    Languages, CreditsLanguages,
    testing::Values(LanguageCase{0, "Team", "Music", "Programing and Design", "Art, Animation, Programing and Design", "Production", "Skip"},
                    LanguageCase{1, "Equipo", "Música", "Programación y Diseño", "Arte, Animación, Programación y Diseño", "Porducción", "Saltar"},
                    LanguageCase{2, "Team", "Music", "Programing and Design", "Art, Animation, Programing and Design", "Production", "Sauter"},
                    LanguageCase{7, "Team", "Music", "Programing and Design", "Art, Animation, Programing and Design", "Production", "Skip"}));

// Reads the static arrays directly and needs no scene. The table and the screen can differ: column
// 2 of Language_Music holds "Team", while the scene shows "Music" in language 2.
TEST(CreditsTable, TheArraysHoldTheirThreeColumnsAsAuthored) {
    using L = game::LanguageManagerCredits;
    EXPECT_STREQ(L::Language_Music[2], "Team");
    EXPECT_STREQ(L::Language_SpecialThanks[1], "Agradecimientos");
    EXPECT_STREQ(L::Language_AditionalEffects[1], "Efectos adicionales de ");
    EXPECT_STREQ(L::Language_Production[1], "Porducción");
    EXPECT_STREQ(L::Language_and[2], "SFX");
}

TEST_F(Credits, ReachingThemEndsTheRunAndTheMenuOffersOnlyANewStart) {
    openWithSave(content::scenes::kCredits, [](game::GameStats& s) {
        // A run in progress at the last level, so the false expected in the save has to come from
        // reaching the credits.
        s.RunInProgress = true;
        s.LevelReached = 7;
        s.LevelIndicator = 6;
    });
    frames(1);
    auto saved = savedFile();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->RunInProgress) << "saved at the credits' first activation";
    EXPECT_EQ(saved->levelReached, 7);
    // The first skip ends the outro and the second the credits, with two frames between them so
    // that they count as separate taps.
    tap("UI/Skip");
    frames(2);
    tap("UI/Skip");
    ASSERT_TRUE(runUntilScene("Main Menu", 2));
    frames(60);
    EXPECT_TRUE(shown("UI/Main Menu/Start"));
    EXPECT_FALSE(shown("UI/Main Menu/Continue"));
    EXPECT_FALSE(shown("UI/Main Menu/New Run"));
    // Read again, because the earlier copy dates from before the menu: the run must still be over
    // and the level reached still 7.
    saved = savedFile();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->RunInProgress);
    EXPECT_EQ(saved->levelReached, 7);
}

}  // namespace
