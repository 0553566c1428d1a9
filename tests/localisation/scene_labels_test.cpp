// Each scene's fixed labels after a load with the saved language, the main menu's switch (labels at once,
// the choice saved, the next scene in it), and a save whose language number is no language.

#include "engine/core/world.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "game/localisation/language_manager.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Loads the main menu, the store and a level with a given saved language and compares the labels
// found by path with the expected texts. The helpers look a path up in the current world on each
// call, so they can be used again after a scene change. The tests either load a scene afresh
// through openWithSave or change the language in the running menu, then check the save, the font
// size or the log as well.
class SceneLabels : public flowtest::SceneChainFixture {
public:
    // The label at the path: the object's own, or the first below it (a button's caption).
    std::string label(std::string_view path) {
        eng::Object* o = world->findByPath(path);
        // A missing object or label gives a marker text instead of a crash, so the comparison
        // fails and its message shows the path.
        if (!o) return "<no " + std::string(path) + ">";
        eng::Text* t = o->get<eng::Text>();
        if (!t) t = o->getInChildren<eng::Text>(true);
        return t ? t->text : "<no label>";
    }
    // Gives -1 when the object or its text is missing; a caller that calculates with the result
    // has to rule that out first.
    int fontSize(std::string_view path) {
        eng::Object* o = world->findByPath(path);
        eng::Text* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
        return t ? t->fontSize : -1;
    }
    size_t notALanguageLines(const testing_support::LogCapture& log) {
        size_t n = 0;
        // The comparison adds 1 or 0, so a line counts once however often it holds the phrase.
        for (const std::string& line : log.lines()) n += line.find("is not one of the game's") != std::string::npos;
        return n;
    }
};

constexpr const char* kLevel = "Level 1 (Library)";
constexpr const char* kPause = "UI/Pause Interface/Pause Menu/";

// The language number is used directly as the index into texts, so the order of the columns has to
// match the numbers 0, 1 and 2.
struct Row {
    std::string path;
    std::array<const char*, 3> texts;  // English, Spanish, French
};
struct SceneTable {
    const char* scene;
    std::vector<Row> rows;
};

// Built on the first call and kept, so the returned reference stays valid. The third column holds
// what the game shows in language 2, which is not always French: "Start" repeats the English,
// "Biblioteca" the Spanish, while "Lumière" has a text of its own. A new row needs the text the
// scene really shows.
const std::vector<SceneTable>& sceneTables() {
    static const std::vector<SceneTable> tables = {
        {"Main Menu",
         {{"UI/Main Menu/Start", {"Start", "Jugar", "Start"}},
          {"UI/Main Menu/Continue", {"Continue", "Continuar", "Continue"}},
          {"UI/Main Menu/New Run", {"New Run", "Nueva Partida", "New Run"}},
          {"UI/Options/Title", {"Options", "Opciones", "Options"}},
          {"UI/Options/Language", {"Language", "Idioma", "Language"}},
          {"UI/Options/Music Label", {"Music", "Música", "Music"}},
          {"UI/Options/Sound Label", {"Sound", "Sonido", "Sound"}},
          {"UI/Options/Back", {"Back", "Volver", "Back"}},
          // The drop-down names each language in its own tongue, whatever the menu speaks.
          {"UI/Options/Language Dropdown", {"English", "Español", "Français"}}}},
        {"Store",
         {{"UI/Store/Continue", {"Continue", "Continuar", "Continue"}},
          {"UI/Store/Main Menu", {"Main Menu", "Menú Principal", "Main Menu"}},
          {"UI/Store/Next Stage/Level Name", {"Library", "Biblioteca", "Biblioteca"}},
          {"UI/Store/Tabs/Powers Tab/Button", {"Powers", "Poderes", "Powers"}},
          {"UI/Store/Pages/Powers/Light Title/Text", {"Light", "Luz", "Lumière"}},
          {"UI/Store/Pages/Powers/Display/Buy", {"Buy", "Comprar", "Buy"}},
          {"UI/Store/Pages/Upgrades/Health/Title", {"Current health", "vida", "Current health"}},
          {"UI/Store/Pages/Upgrades/Health/Plus Health", {"+ Health", "+ Vida", "+ Vida"}},
          {"UI/Boss Reward/Title", {"Boss defeated!", "¡Jefe derrotado!", "Boss vaincu !"}},
          {"UI/Leave Question/Yes", {"yes", "sí", "oui"}},
          {"UI/Not Enough Coins/Text", {"Not Enough Coins", "No tienes suficientes Monedas", "Not Enough Coins"}}}},
        {kLevel,
         {{std::string(kPause) + "Title", {"Settings", "Opciones", "Opciones"}},
          {std::string(kPause) + "Resume", {"Resume", "Resumir", "Resumir"}},
          {std::string(kPause) + "Music Label", {"Music", "Música", "Música"}},
          {std::string(kPause) + "Sound Label", {"Sound", "Sonido", "Sonido"}},
          {std::string(kPause) + "Main Menu", {"Main Menu", "Menú Principal", "Menú Principal"}},
          {"UI/Death Screen/Title", {"You are dead", "Estás Muerto", "Estás Muerto"}},
          {"UI/Death Screen/Main Menu", {"Main Menu", "Menú Principal", "Menú Principal"}}}},
    };
    return tables;
}

}  // namespace

TEST_F(SceneLabels, EachSceneSpeaksTheSavedLanguage) {
    for (const SceneTable& table : sceneTables()) {
        for (int language = 0; language < 3; ++language) {
            // Each language gets its own load, nine in all, so no label can keep a text from the
            // language before.
            openWithSave(table.scene, [&](game::GameStats& s) {
                s.LanguageSelect = language;
                s.RunInProgress = true;  // the store and the level are reached in a run
            });
            for (const Row& row : table.rows)
                EXPECT_EQ(label(row.path), row.texts[language]) << table.scene << ", language " << language;
        }
    }
}

TEST_F(SceneLabels, ALongerTranslationTakesItsSmallerSizeInProportion) {
    const std::string button = std::string(kPause) + "Main Menu";
    openWithSave(kLevel, [](game::GameStats& s) { s.LanguageSelect = 0; });
    // Measured in the English scene and not written down as a number, so the test still holds when
    // the button is built at another size.
    const int built = fontSize(button);
    // Without this guard a missing button would pass: fontSize gives -1, and -1 * 18 / 21 is
    // -0.857, which rounds to -1 again.
    ASSERT_GT(built, 0);
    // Language 2 shrinks as well, because the level shows the same longer "Menú Principal" there.
    for (int language : {1, 2}) {
        openWithSave(kLevel, [&](game::GameStats& s) { s.LanguageSelect = language; });
        // The size is scaled by 18/21 and rounded to the nearest whole number: a button built at
        // 42 has to show 36, one built at 30 gives 25.71 and so 26.
        EXPECT_EQ(fontSize(button), static_cast<int>(std::lround(built * 18.0 / 21.0))) << language;
    }
}

TEST_F(SceneLabels, ChoosingInTheOptionsRelabelsTheMenuSavesAndTheNextSceneFollows) {
    openWithSave("Main Menu");
    ASSERT_EQ(label("UI/Main Menu/Start"), "Start");
    tap("UI/Main Menu/Options");
    ASSERT_TRUE(shown("UI/Options"));
    auto* dropdown = world->findByPath("UI/Options/Language Dropdown")->get<eng::Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->value(), 0);

    // The drop-down's index is the language number, so setting 1 stands for the player picking
    // Spanish. The labels are read straight afterwards, with no frame in between.
    dropdown->setValue(1);
    EXPECT_EQ(label("UI/Main Menu/Start"), "Jugar");
    EXPECT_EQ(label("UI/Options/Title"), "Opciones");
    EXPECT_EQ(stats().LanguageSelect, 1);
    ASSERT_TRUE(savedFile().has_value());
    EXPECT_EQ(savedFile()->LanguageSelect, 1);
    EXPECT_TRUE(savedFile()->languageSelected);

    dropdown->setValue(2);
    EXPECT_EQ(label("UI/Main Menu/Start"), "Start");  // French repeats most English texts
    EXPECT_EQ(savedFile()->LanguageSelect, 2);
    // Back to Spanish for the rest of the test: the reopened menu could not tell French from
    // English by its "Start".
    dropdown->setValue(1);

    tap("UI/Options/Back");
    EXPECT_FALSE(shown("UI/Options"));
    tap("UI/Main Menu/Start");
    ASSERT_TRUE(runUntilScene(kLevel));
    frames(1);
    EXPECT_EQ(label(std::string(kPause) + "Resume"), "Resumir");
    EXPECT_EQ(label("UI/Death Screen/Title"), "Estás Muerto");

    // And the next start of the game reads the choice back.
    openWithSave("Main Menu");
    // Opened without an edit to the stats, so "Jugar" has to come from the choice saved earlier.
    EXPECT_EQ(label("UI/Main Menu/Start"), "Jugar");
    EXPECT_EQ(world->findByPath("UI/Options/Language Dropdown")->get<eng::Dropdown>()->value(), 1);
}

TEST_F(SceneLabels, ASavedNumberThatIsNoLanguageShowsEnglishAndSaysSoOnce) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"Main Menu", {"UI/Main Menu/Start", "UI/Options/Title"}},
        {"Store", {"UI/Store/Continue", "UI/Store/Next Stage/Level Name", "UI/Boss Reward/Title"}},
        {kLevel, {std::string(kPause) + "Resume", "UI/Death Screen/Main Menu"}},
    };
    // The expected texts of all the scenes in one row, in the order of the paths above. next is
    // where the current scene's texts begin: 0 for the main menu, 2 for the store, 5 for the
    // level. The store's second path therefore reads english[3], "Library". A path added above
    // needs its text at the same place here.
    const std::vector<std::string> english = {"Start", "Options", "Continue", "Library", "Boss defeated!", "Resume", "Main Menu"};
    size_t next = 0;
    for (const auto& [scene, paths] : cases) {
        for (int number : {3, -1}) {
            // Made anew for each load and before it, so that lines logged while the scene loads
            // are counted and those of the previous load are not.
            testing_support::LogCapture log;
            openWithSave(scene, [&](game::GameStats& s) {
                s.LanguageSelect = number;
                s.RunInProgress = true;
            });
            frames(1);
            // The labels stay as the scene was built, in English; the store's level name, built blank, is
            // named in English.
            for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(label(paths[i]), english[next + i]) << scene << " " << number;
            // Exactly one line for a load, although several labels meet the same bad number.
            EXPECT_EQ(notALanguageLines(log), 1u) << scene << " " << number;
            // Nothing is chosen for the player: the number stays until they choose.
            EXPECT_EQ(stats().LanguageSelect, number);
        }
        // Moved on only after both numbers, since 3 and -1 are compared with the same texts.
        next += paths.size();
    }
    // The menu's drop-down shows what the menu speaks.
    openWithSave("Main Menu", [](game::GameStats& s) { s.LanguageSelect = 3; });
    EXPECT_EQ(world->findByPath("UI/Options/Language Dropdown")->get<eng::Dropdown>()->value(), 0);
}

TEST_F(SceneLabels, TheFirstStartPromptChoosesOrConfirmsEnglishAndNeverShowsAgain) {
    const struct {
        const char* button;  // tapped before the confirm; nullptr: confirmed without choosing
        int language;
        const char* title;
        const char* start;
    } cases[] = {
        {nullptr, 0, "Select Language", "Start"},
        {"Español", 1, "Escoger Idioma", "Jugar"},
        {"Français", 2, "Select Language", "Start"},
    };
    for (const auto& c : cases) {
        openWithSave("Main Menu", [](game::GameStats& s) {  // no language chosen yet, as on a first start
            s.languageselected = false;
            // The 0 matters as much as the flag: with another language saved, such as 1, the menu
            // marks it as chosen while loading, and there would be nothing to prompt for.
            s.LanguageSelect = 0;
        });
        ASSERT_TRUE(shown("UI/Select Language"));
        // The buttons are named after their languages, so the name completes the path. The check
        // also keeps a null pointer out of std::string, which must not be built from one.
        if (c.button) tap("UI/Select Language/" + std::string(c.button));
        // Read before the confirm: a tap on a language already relabels the prompt and the menu
        // behind it.
        EXPECT_EQ(label("UI/Select Language/Title"), c.title);
        EXPECT_EQ(label("UI/Main Menu/Start"), c.start);
        tap("UI/Select Language/Confirm");
        EXPECT_FALSE(shown("UI/Select Language"));
        ASSERT_TRUE(savedFile().has_value());
        EXPECT_EQ(savedFile()->LanguageSelect, c.language);
        EXPECT_TRUE(savedFile()->languageSelected);
        EXPECT_EQ(world->findByPath("UI/Options/Language Dropdown")->get<eng::Dropdown>()->value(), c.language);

        // A second start from what the confirm saved, with nothing edited, so the prompt stays
        // away only if the choice was kept.
        openWithSave("Main Menu");
        EXPECT_FALSE(shown("UI/Select Language")) << c.language;
        EXPECT_EQ(label("UI/Main Menu/Start"), c.start);
    }
}
