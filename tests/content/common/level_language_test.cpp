// The level's language table: the stage banner and the pause menu speak the saved language.

#include "content/common/level_language.hpp"
#include "content/levels/level_table.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using testing_support::LevelWorld;

namespace {

using LevelLanguage = LevelWorld;

// Reads a label by its path. A missing object or text component yields a marker naming that path,
// so the caller's comparison fails with the place that was empty instead of following a null
// pointer.
std::string textAt(eng::World& world, const char* path) {
    eng::Object* o = world.findByPath(path);
    auto* text = o ? o->get<eng::Text>() : nullptr;
    return text ? text->text : "<no label at " + std::string(path) + ">";
}

}  // namespace

TEST_F(LevelLanguage, TheStageBannerNamesLevelAndStageInTheSavedLanguage) {
    // Languages are numbered 0 for English, 1 for Spanish and 2 for French. Stages 1 and 2 are
    // announced by number, stage 3 by the boss's line.
    struct Case {
        int level, stage, language;
        const char* banner;
    };
    for (const Case c : {Case{1, 1, 0, "The Library - Stage 1"}, Case{1, 2, 1, "La Biblioteca - Etapa 2"},
                         Case{1, 3, 2, "La Bibliothèque - le Wyrm vous attend"}, Case{1, 3, 0, "The Library - the Wyrm awaits"},
                         Case{2, 1, 1, "La Mazmorra - Etapa 1"}, Case{6, 2, 2, "La Bataille Finale - Étape 2"}}) {
        SCOPED_TRACE(c.banner);
        // The language goes in through the callback, as part of opening the level; nothing here
        // refreshes the banner afterwards.
        openLevel(c.level, c.stage, [&](game::GameStats& s) { s.LanguageSelect = c.language; });
        EXPECT_EQ(textAt(*world, "UI/Stage Banner"), c.banner);
    }
}

// Each level's banner rows were first copied from the Library's: a boss stage must announce its own boss.
TEST(LevelBanners, EveryBossStageAnnouncesItsOwnBossInEveryLanguage) {
    struct Case {
        int level;
        std::array<const char*, 3> banner;  // English, Spanish, French
    };
    const Case cases[] = {
        {1, {"The Library - the Wyrm awaits", "La Biblioteca - el Wyrm te espera", "La Bibliothèque - le Wyrm vous attend"}},
        {2, {"The Dungeon - the mage goblin awaits", "La Mazmorra - el mago goblin te espera",
             "Le Donjon - le mage gobelin vous attend"}},
        {3, {"The Frozen Room - the Yeti awaits", "La Sala Helada - el Yeti te espera", "La Salle Gelée - le Yéti vous attend"}},
        {4, {"The Inner Jungle - the carnivorous plant awaits", "La Jungla Interior - la planta carnívora te espera",
             "La Jungle Intérieure - la plante carnivore vous attend"}},
        {5, {"The Portal Workshop - the clockwork griffin awaits", "El Taller de Portales - el grifo mecánico te espera",
             "L'Atelier des Portails - le griffon mécanique vous attend"}},
        {6, {"The Final Battle - the shadow mage awaits", "La Batalla Final - el mago de las sombras te espera",
             "La Bataille Finale - le mage des ombres vous attend"}},
    };
    // Walks the game's own table rather than the rows above, so a level added there without a row
    // here fails instead of being passed over. No level is opened: the lines come straight from
    // stageBannerLines for stage 3.
    for (const content::LevelContent& level : content::levelTable()) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        // Matched by level number and not by position, so the order of the table does not matter.
        // Null means that no row was found.
        const Case* expected = nullptr;
        for (const Case& c : cases)
            if (c.level == level.level) expected = &c;
        // This has to stop the test, because `expected` is followed just below.
        ASSERT_NE(expected, nullptr) << "a level without its boss line here";
        const std::array<std::string, 3> lines = content::stageBannerLines(level.bannerKey, 3);
        // Both arrays are indexed by the language number, so their order must stay English,
        // Spanish, French.
        for (size_t language = 0; language < lines.size(); ++language) EXPECT_EQ(lines[language], expected->banner[language]);
    }
}

TEST_F(LevelLanguage, ThePauseMenuAndTheDeathScreenFollowTheSameTable) {
    openLevel(1, 1, [](game::GameStats& s) { s.LanguageSelect = 1; });
    EXPECT_EQ(textAt(*world, "UI/Pause Interface/Pause Menu/Title"), "Opciones");
    EXPECT_EQ(textAt(*world, "UI/Death Screen/Title"), "Estás Muerto");
}

TEST_F(LevelLanguage, ASavedNumberThatIsNoLanguageLeavesTheBannerInEnglish) {
    // Capturing starts before the level opens, so that the message about the unknown number 7 is
    // caught.
    testing_support::LogCapture log;
    openLevel(1, 2, [](game::GameStats& s) { s.LanguageSelect = 7; });
    EXPECT_EQ(textAt(*world, "UI/Stage Banner"), "The Library - Stage 2");
    EXPECT_TRUE(log.containsSubstring("language 7 is not one of the game's"));
}
