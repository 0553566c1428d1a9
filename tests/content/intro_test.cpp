// The intro: the state object it holds outlives it, the skip button speaks the saved language, and
// skipping or watching to the end both open the main menu once.

#include "content/scenes/intro.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

class Intro : public flowtest::SceneChainFixture {};

}  // namespace

TEST_F(Intro, SkipLabelFollowsTheSavedLanguage) {
    const struct {
        int language;
        const char* label;
    } cases[] = {{0, "Skip"}, {1, "Saltar"}, {2, "Sauter"}};
    for (const auto& c : cases) {
        openWithSave(content::scenes::kIntro, [&](game::GameStats& s) { s.LanguageSelect = c.language; });
        frames(1);
        auto* skip = world->findByPath("UI/Skip")->get<eng::Button>();
        ASSERT_NE(eng::ui::captionOf(*skip), nullptr);
        EXPECT_EQ(eng::ui::captionOf(*skip)->text, c.label) << c.language;
    }
}

TEST_F(Intro, SkipOpensTheMainMenuAndTheStateObjectGoesWithIt) {
    world->scenes().loadNow(content::kFirstScene);
    frames(1);
    game::GameStats* first = game::GameStats::stats.get();
    ASSERT_NE(first, nullptr);
    first->coins = 77;
    tap("UI/Skip");
    ASSERT_TRUE(runUntilScene("Main Menu", 2));
    EXPECT_EQ(world->scenes().activeIndex(), content::scenes::kMainMenuIndex);
    EXPECT_EQ(game::GameStats::stats.get(), first);
    EXPECT_EQ(first->coins, 77);
    EXPECT_EQ(world->findComponents<game::GameStats>().size(), 1u);
}

TEST_F(Intro, TheClipsEndOpensTheMainMenuOnItsOwnAndOnce) {
    testing_support::LogCapture log;
    world->scenes().loadNow(content::kFirstScene);
    frames(1);
    const float length = content::introClip().length;
    ASSERT_GT(length, 2.0f);
    frames(static_cast<int>((length - 0.5f) / kFrame));
    EXPECT_TRUE(world->scenes().isActive(content::scenes::kIntro));
    // A skip in the clip's last moment and its end together still load the menu once.
    tap("UI/Skip");
    ASSERT_TRUE(runUntilScene("Main Menu", 2));
    frames(60);
    EXPECT_EQ(log.count("scene loaded: Main Menu"), 1u);

    log.clear();
    world->scenes().loadNow(content::kFirstScene);
    EXPECT_TRUE(runUntilScene("Main Menu", length + 1.0));
    EXPECT_EQ(log.count("scene loaded: Main Menu"), 1u);
}
