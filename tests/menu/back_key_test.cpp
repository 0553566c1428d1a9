// The back key (Escape, the phone's back button, a controller's B) in the main menu: each press closes
// the window on top or slides the page back, and only from the first page does it ask to leave.

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "menu/menu_fixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char* kQuit = "UI/Quit Question";

class BackKey : public menutest::MainMenu {
protected:
    // As a bug report's recording has it: the script's own back step.
    void back(double settle = 0.8) {
        play(std::to_string(world->clock().realTime() + kFrame) + " back\n");
        run(settle);
    }
    float x(const std::string& path) { return world->findByPath(path)->get<eng::RectTransform>()->anchoredPosition().x; }
    std::string text(const std::string& path) { return component<eng::Text>(path).text; }
    bool onCanvas(const std::string& path) {
        const eng::Rect r = world->findByPath(path)->get<eng::RectTransform>()->screenRect();
        const float middle = r.x + r.w / 2;
        return middle >= 0 && middle <= 1920;
    }
};

}  // namespace

TEST_F(BackKey, EachPressGoesBackOnePageAndOnlyTheFirstPageAsksToLeave) {
    // From where the taps lead, what every back shows until the quit question comes up.
    struct Step {
        const char* shown;   // showing after this back ("" none of the watched pages)
        float storeX;        // where the crystal store then sits
    };
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        std::vector<Step> backs;
    } cases[] = {
        {"options", {"UI/Main Menu/Options"}, {{"", 1920}, {kQuit, 1920}}},
        {"how to play", {"UI/Main Menu/How to play"}, {{"", 1920}, {kQuit, 1920}}},
        {"a window over the store",
         {"UI/Main Menu/Store", "UI/Crystal Store/Power Ups/Item 3"},
         {{"", 0}, {"", 1920}, {kQuit, 1920}}},
        {"the rune forge", {"UI/Main Menu/Store", "UI/Crystal Store/Rune Forge"}, {{"", 0}, {"", 1920}, {kQuit, 1920}}},
        {"the skin page", {"UI/Main Menu/Skins"}, {{"", 1920}, {kQuit, 1920}}},
    };
    // The journeys reach their pages (a path renamed would make the table prove nothing).
    open();
    tap("UI/Main Menu/Skins");
    ASSERT_TRUE(onCanvas("UI/Skin Menu/Skins Page"));
    const std::vector<const char*> watched = {"UI/Options", "UI/How To Play", "UI/Power Up Details", kQuit};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        close();
        testing_support::GameWorld::open({"immortal"});
        open();
        for (const char* path : c.taps) tap(path);
        EXPECT_FALSE(shown(kQuit));
        for (size_t i = 0; i < c.backs.size(); ++i) {
            SCOPED_TRACE(i);
            back();
            for (const char* page : watched) EXPECT_EQ(shown(page), std::string(page) == c.backs[i].shown) << page;
            EXPECT_EQ(x("UI/Crystal Store"), c.backs[i].storeX);
        }
        EXPECT_EQ(x("UI/Main Menu"), 0) << "back on the first page";
        EXPECT_FALSE(onCanvas("UI/Skin Menu/Skins Page")) << "the skin page is away";
        EXPECT_FALSE(world->quitRequested());
    }
}

TEST_F(BackKey, TheQuitQuestionLeavesOnYesStaysOnNoOrBack) {
    open();
    back();
    ASSERT_TRUE(shown(kQuit));
    tap("UI/Quit Question/Frame/No");
    EXPECT_FALSE(shown(kQuit));
    back();
    ASSERT_TRUE(shown(kQuit));
    back();  // back over the question is no
    EXPECT_FALSE(shown(kQuit));
    EXPECT_FALSE(world->quitRequested());
    back();
    tap("UI/Quit Question/Frame/Yes");
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(BackKey, TheQuitQuestionSpeaksTheSavedLanguageAndFollowsAChange) {
    struct Case {
        int language;
        const char* question;
        const char* yes;
        const char* no;
    } cases[] = {{0, "Leave the game?", "Yes", "No"}, {1, "¿Salir del juego?", "Sí", "No"}, {2, "Quitter le jeu ?", "Oui", "Non"}};
    open();
    back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        only<game::LanguageManager>().SetLanguage(c.language);
        run(0.1);
        EXPECT_EQ(text("UI/Quit Question/Frame/Question"), c.question);
        EXPECT_EQ(text("UI/Quit Question/Frame/Yes/Text"), c.yes);
        EXPECT_EQ(text("UI/Quit Question/Frame/No/Text"), c.no);
    }
}

TEST_F(BackKey, TheFirstStartLanguagePromptWaitsForItsAnswer) {
    content::ensureGameState(*world, *services);
    stats().languageselected = false;
    ASSERT_TRUE(world->scenes().loadNow("Main Menu"));
    run(0.5);
    ASSERT_TRUE(shown("UI/Select Language"));
    back();
    EXPECT_TRUE(shown("UI/Select Language"));
    EXPECT_FALSE(shown(kQuit)) << "back never asks over the prompt";
}
