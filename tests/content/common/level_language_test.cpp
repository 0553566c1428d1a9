// The level's language table: the stage banner and the pause menu speak the saved language.

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using testing_support::LevelWorld;

namespace {

using LevelLanguage = LevelWorld;

std::string textAt(eng::World& world, const char* path) {
    eng::Object* o = world.findByPath(path);
    auto* text = o ? o->get<eng::Text>() : nullptr;
    return text ? text->text : "<no label at " + std::string(path) + ">";
}

}  // namespace

TEST_F(LevelLanguage, TheStageBannerNamesLevelAndStageInTheSavedLanguage) {
    struct Case {
        int level, stage, language;
        const char* banner;
    };
    for (const Case c : {Case{1, 1, 0, "The Library - Stage 1"}, Case{1, 2, 1, "La Biblioteca - Etapa 2"},
                         Case{1, 3, 2, "La Bibliothèque - le Wyrm vous attend"}, Case{1, 3, 0, "The Library - the Wyrm awaits"},
                         Case{2, 1, 1, "La Mazmorra - Etapa 1"}, Case{6, 2, 2, "La Bataille Finale - Étape 2"}}) {
        SCOPED_TRACE(c.banner);
        openLevel(c.level, c.stage, [&](game::GameStats& s) { s.LanguageSelect = c.language; });
        EXPECT_EQ(textAt(*world, "UI/Stage Banner"), c.banner);
    }
}

TEST_F(LevelLanguage, ThePauseMenuAndTheDeathScreenFollowTheSameTable) {
    openLevel(1, 1, [](game::GameStats& s) { s.LanguageSelect = 1; });
    EXPECT_EQ(textAt(*world, "UI/Pause Interface/Pause Menu/Title"), "Opciones");
    EXPECT_EQ(textAt(*world, "UI/Death Screen/Title"), "Estás Muerto");
}

TEST_F(LevelLanguage, ASavedNumberThatIsNoLanguageLeavesTheBannerInEnglish) {
    testing_support::LogCapture log;
    openLevel(1, 2, [](game::GameStats& s) { s.LanguageSelect = 7; });
    EXPECT_EQ(textAt(*world, "UI/Stage Banner"), "The Library - Stage 2");
    EXPECT_TRUE(log.containsSubstring("language 7 is not one of the game's"));
}
