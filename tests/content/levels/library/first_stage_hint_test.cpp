// The first stage says once, in the save's language, how the powers pair with the worlds and the bars.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/stage_hint.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

namespace {

struct HintCase {
    int language;
    const char* words;  // what the hint must say in that language
};

class FirstStageHint : public testing_support::LevelWorld, public ::testing::WithParamInterface<HintCase> {
protected:
    game::StageHint* open(int stage, int language) {
        openLevel(1, stage, [&](game::GameStats& s) { s.LanguageSelect = language; });
        return world->findComponent<game::StageHint>(true);
    }
    float alphaOf(const game::StageHint& hint) { return hint.gameObject().get<eng::CanvasGroup>()->alpha; }
};

TEST_P(FirstStageHint, ShowsOnceInTheSavedLanguageAfterTheBanner) {
    game::StageHint* hint = open(1, GetParam().language);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(alphaOf(*hint), 0.0f) << "not over the stage's banner";
    frames(60 * 7);
    EXPECT_TRUE(hint->gameObject().activeInHierarchy());
    EXPECT_EQ(alphaOf(*hint), 1.0f);
    const auto* label = hint->gameObject().getInChildren<eng::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text.find(GetParam().words), std::string::npos) << label->text;
    frames(60 * 10);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy()) << "gone once read";
    frames(60 * 20);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy()) << "and never back";
    EXPECT_TRUE(hint->wasShown());
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstStageHint,
                         ::testing::Values(HintCase{0, "other world's bar"}, HintCase{1, "barra del otro mundo"},
                                           HintCase{2, "barre de l'autre monde"}),
                         [](const auto& info) { return std::to_string(info.param.language); });

using FirstStageHintLater = testing_support::LevelWorld;

TEST_F(FirstStageHintLater, StaysAwayFromTheSecondStage) {
    openLevel(1, 2);
    auto* hint = world->findComponent<game::StageHint>(true);
    ASSERT_NE(hint, nullptr);
    frames(60 * 8);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy());
    EXPECT_FALSE(hint->wasShown());
}

}  // namespace
