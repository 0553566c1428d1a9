// The first stage says once, in the save's language, how the powers pair with the worlds and the bars,
// at the edge of the view away from the books.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/stage_hint.hpp"
#include "game/core/tags.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/game/screen_boxes.hpp"

#include <gtest/gtest.h>

namespace {

// One language's expectation. The number is written into the run's LanguageSelect before the hint
// is looked up, and the words are searched for as a fragment, so the rest of the sentence can
// change freely.
struct HintCase {
    int language;
    const char* words;  // what the hint must say in that language
};

class FirstStageHint : public testing_support::LevelWorld, public ::testing::WithParamInterface<HintCase> {
protected:
    // Sets the language through openLevel's callback and then looks the hint up. The result can be
    // null, so callers assert on it before use.
    game::StageHint* open(int stage, int language) {
        openLevel(1, stage, [&](game::GameStats& s) { s.LanguageSelect = language; });
        return world->findComponent<game::StageHint>(true);
    }
    // Expects the CanvasGroup on the hint's own object and does not check for it.
    float alphaOf(const game::StageHint& hint) { return hint.gameObject().get<eng::CanvasGroup>()->alpha; }
};

// Follows the hint along one timeline: unseen at frame 0, fully opaque at 420, gone at 1020 and
// still gone at 2220. The frame counts add up, so changing one wait moves every later check.
TEST_P(FirstStageHint, ShowsOnceInTheSavedLanguageAfterTheBanner) {
    game::StageHint* hint = open(1, GetParam().language);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(alphaOf(*hint), 0.0f) << "not over the stage's banner";
    frames(60 * 7);
    EXPECT_TRUE(hint->gameObject().activeInHierarchy());
    // An exact comparison, so the fade-in must have finished by now, not merely begun.
    EXPECT_EQ(alphaOf(*hint), 1.0f);
    const auto* label = hint->gameObject().getInChildren<eng::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text.find(GetParam().words), std::string::npos) << label->text;
    frames(60 * 10);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy()) << "gone once read";
    frames(60 * 20);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy()) << "and never back";
    // Tells a hint that came and went from one that never appeared, which would also be inactive
    // at this point.
    EXPECT_TRUE(hint->wasShown());
}

// The language number becomes the test's name suffix, so each case needs a different one: gtest
// rejects duplicate names within a suite.
INSTANTIATE_TEST_SUITE_P(Languages, FirstStageHint,
                         ::testing::Values(HintCase{0, "other world's bar"}, HintCase{1, "barra del otro mundo"},
                                           HintCase{2, "barre de l'autre monde"}),
                         [](const auto& info) { return std::to_string(info.param.language); });

using FirstStageHintLater = testing_support::LevelWorld;

// The hint object does exist in the second stage, but must stay inactive. The wait of 480 frames
// goes past frame 420, where the first stage's hint is fully visible, so the check does not come
// too early.
TEST_F(FirstStageHintLater, StaysAwayFromTheSecondStage) {
    openLevel(1, 2);
    auto* hint = world->findComponent<game::StageHint>(true);
    ASSERT_NE(hint, nullptr);
    frames(60 * 8);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy());
    EXPECT_FALSE(hint->wasShown());
}

// The books come near the line in either world, and the camera shows more of the world the bunny is in.
// Whichever world that is, while the hint can be seen no book is under it; the bunny's changes of world
// move it between the top of the screen and the bottom.
struct Flight {
    // Serves both as the test's name suffix and as the key that decides which world the hint must
    // have been seen over.
    const char* name;
    const char* script;
};

class FirstStageHintPlace : public testing_support::LevelWorld, public ::testing::WithParamInterface<Flight> {};

TEST_P(FirstStageHintPlace, CoversNoBookInEitherWorld) {
    // Indexed by overMirrored(): 0 for the normal world, 1 for the mirrored one. It gathers over
    // all three seeds, so one sighting in any of them is enough.
    bool seenOver[2] = {false, false};
    for (unsigned seed : {1u, 2u, 3u}) {
        // Seeded before the level opens, so that random draws made while it is built follow the
        // seed too.
        world->random().setSeed(seed);
        openLevel(1, 1);
        play(GetParam().script);
        auto* hint = world->findComponent<game::StageHint>(true);
        const eng::Camera* camera = world->findComponent<eng::Camera>();
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(camera, nullptr);
        const auto* group = hint->gameObject().get<eng::CanvasGroup>();
        const auto* rect = hint->gameObject().get<eng::RectTransform>();
        int booksNear = 0;
        bool covered = false;
        run(15, [&] {
            // Returning false keeps the run going. A hint at alpha 0.04 counts as unseen, so a
            // book may pass beneath it while it is that faint.
            if (!hint->gameObject().activeInHierarchy() || group->alpha < 0.05f) return false;
            seenOver[hint->overMirrored()] = true;
            const eng::Rect panel = rect->screenRect();
            for (eng::Object* book : world->findAllWithTag(game::tags::kEnemy)) {
                // Counts sightings, not separate books: one book present for 60 polls adds 60.
                // Only whether the total is above zero matters.
                ++booksNear;
                for (const eng::Rect& box : testing_support::screenBoxes(*camera, *book)) {
                    if (!testing_support::overlap(panel, box)) continue;
                    // ASSERT macros return void and would not compile in this lambda, which
                    // returns bool, so the failure is added by hand and the flag below ends the
                    // run.
                    ADD_FAILURE() << "seed " << seed << ": " << book->name << " at (" << box.x << ", " << box.y
                                  << ") under the hint at (" << panel.x << ", " << panel.y << ", " << panel.w << " x "
                                  << panel.h << ") over the " << (hint->overMirrored() ? "mirrored" : "normal") << " world";
                    covered = true;
                }
            }
            return covered;
        });
        // Without this, a seed in which no book came while the hint was visible would pass without
        // testing anything.
        EXPECT_GT(booksNear, 0) << "seed " << seed << ": no book came while the hint showed";
    }
    // Rising must have shown the hint over the normal world, index 0, and Falling over the
    // mirrored one, index 1. The std::string compares the text instead of the pointers.
    const bool rising = std::string(GetParam().name) == "Rising";
    EXPECT_TRUE(seenOver[rising ? 0 : 1]) << "never shown over the " << (rising ? "normal" : "mirrored") << " world";
}

// Falling holds once and then lets go for good. Rising repeats its holds at most 1.3 apart, the
// last starting at 13.9, so they span nearly all of the 15 that the test runs.
INSTANTIATE_TEST_SUITE_P(
    Flights, FirstStageHintPlace,
    ::testing::Values(Flight{"Falling", "0.2 hold 0.3\n"},
                      Flight{"Rising", "0.2 hold 0.5\n1.5 hold 0.4\n2.6 hold 0.45\n3.8 hold 0.4\n5.0 hold 0.4\n"
                                       "6.2 hold 0.45\n7.3 hold 0.4\n8.4 hold 0.45\n9.5 hold 0.4\n10.6 hold 0.45\n"
                                       "11.7 hold 0.4\n12.8 hold 0.45\n13.9 hold 0.4\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
