// The how-to-play window shows the pictures of the menu's language and switches between its two pages.

#include "menu/menu_fixture.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"

#include <gtest/gtest.h>

namespace {
// The single test goes through three languages, opening the window in each, switching from the
// movement page to the powers page and closing it again, and checks that the picture files carry
// the language's code.
class HowToPlay : public menutest::MainMenu {};
}  // namespace

TEST_F(HowToPlay, ShowsThePicturesOfTheLanguageAndItsTwoPages) {
    const char* codes[] = {"en", "es", "fr"};
    open();
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        // Set while the menu is already open, so the window must pick its pictures for the current
        // language when it is shown.
        only<game::LanguageManager>().SetLanguage(language);
        tap("UI/Main Menu/How to play");
        const std::string code = codes[language];
        EXPECT_TRUE(shown("UI/How To Play/Frame/Movement Picture"));
        EXPECT_FALSE(shown("UI/How To Play/Frame/Powers Picture"));
        EXPECT_EQ(component<eng::Image>("UI/How To Play/Frame/Movement Picture").sprite, "ui/how_to_play/movement_" + code + ".svg");
        tap("UI/How To Play/Frame/Powers");
        EXPECT_TRUE(shown("UI/How To Play/Frame/Powers Picture"));
        EXPECT_EQ(component<eng::Image>("UI/How To Play/Frame/Powers Picture").sprite, "ui/how_to_play/powers_" + code + ".svg");
        tap("UI/How To Play/Frame/Back");
        EXPECT_FALSE(shown("UI/How To Play"));
    }
    // French is still selected after the loop, yet this caption reads in English.
    EXPECT_EQ(component<eng::Text>("UI/How To Play/Frame/Movement/Text").text, "Movement");
}
