// The language tables as components: the main menu's first-start confirm and its refusal of a number
// that is no language, the rows whose size changes with the language, and the store's French rows.

#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/language_manager_store.hpp"

#include <gtest/gtest.h>

namespace {

// Checks the two language components inside real scenes: a test opens the menu or the store from a
// prepared state, takes the one component the scene holds, calls it, and compares labels, live
// stats and the written save. newLabel adds blank labels that a test links into the component's
// public references. Linking has to come before SetLanguage, because that call writes the texts
// and sizes compared afterwards.
class LanguageTables : public flowtest::SceneChainFixture {
public:
    game::LanguageManager& openMenu(const std::function<void(game::GameStats&)>& run = {}) {
        openWithSave("Main Menu", run);
        auto found = world->findComponents<game::LanguageManager>();
        // Thrown, not asserted: a fatal gtest assertion returns without a value, which a function
        // returning a reference can't do. The exception fails the test before front() is called on
        // an empty vector.
        if (found.size() != 1) throw std::runtime_error("the main menu has no single LanguageManager");
        return *found.front();
    }
    eng::Text& newLabel(const char* name, int size) {
        eng::Text& t = eng::ui::makeLabel(*world->findByPath("UI"), name, "", eng::ui::Place::fill(), size);
        return t;
    }
};

}  // namespace

TEST_F(LanguageTables, ConfirmingWithoutChoosingSelectsEnglishAndSavesOnlyTheFirstTime) {
    game::LanguageManager& manager = openMenu();
    game::GameStats& s = stats();
    s.languageselected = false;  // as before any choice
    // Not 0, so the 0 expected below has to come from the confirm.
    s.LanguageSelect = 2;
    manager.ConfirmLanguage();
    EXPECT_TRUE(s.languageselected);
    EXPECT_EQ(s.LanguageSelect, 0);
    ASSERT_TRUE(savedFile().has_value());
    EXPECT_TRUE(savedFile()->languageSelected);
    EXPECT_EQ(savedFile()->LanguageSelect, 0);

    // Once chosen, the confirm keeps the choice.
    manager.SetLanguage(1);
    // The flag is true by now, so the same call takes the other path: 1 stays and isn't reset to
    // 0.
    manager.ConfirmLanguage();
    EXPECT_EQ(s.LanguageSelect, 1);
    EXPECT_EQ(savedFile()->LanguageSelect, 1);
}

TEST_F(LanguageTables, TheMenusFirstActivationMarksTheSavedLanguageAsChosen) {
    openMenu([](game::GameStats& s) {
        // Cleared before the scene loads and with no confirm called, so the flag can only be set
        // again by the menu's own start.
        s.languageselected = false;
        s.LanguageSelect = 1;
    });
    EXPECT_TRUE(stats().languageselected);
    EXPECT_EQ(stats().LanguageSelect, 1);
    EXPECT_TRUE(savedFile()->languageSelected);
}

TEST_F(LanguageTables, ANumberThatIsNoLanguageChangesNothing) {
    // Spanish, since falling back to English would then show as "Start" and 0.
    game::LanguageManager& manager = openMenu([](game::GameStats& s) { s.LanguageSelect = 1; });
    eng::Text& start = *manager.StartButton;
    ASSERT_EQ(start.text, "Jugar");
    // 3 is the first number past the languages 0 to 2, -1 the last one below them, and 100 is far
    // outside.
    for (int number : {3, -1, 100}) {
        manager.SetLanguage(number);
        EXPECT_EQ(start.text, "Jugar");
        EXPECT_EQ(stats().LanguageSelect, 1);
        EXPECT_EQ(savedFile()->LanguageSelect, 1);
    }
}

TEST_F(LanguageTables, LongerSpanishTextsTakeTheirSmallerSizes) {
    game::LanguageManager& manager = openMenu();
    // Labels built at the table's English sizes.
    const struct {
        // A pointer to member lets one loop serve different fields: manager.*c.row is the
        // reference this entry names.
        eng::Ref<eng::Text> game::LanguageManager::*row;
        const char* name;
        int english, spanish;
        const char* spanishText;
    } cases[] = {
        {&game::LanguageManager::SkinsButtom, "Skins", 34, 28, "Aspectos"},
        {&game::LanguageManager::GetCrystalText, "Get Crystals", 16, 11, "Conseguir Cristales"},
        {&game::LanguageManager::selectButton1Text, "Select 1", 14, 8, "seleccionar"},
        {&game::LanguageManager::selectButton2Text, "Select 2", 14, 8, "seleccionar"},
    };
    for (const auto& c : cases) manager.*c.row = &newLabel(c.name, c.english);

    manager.SetLanguage(1);
    for (const auto& c : cases) {
        EXPECT_EQ((manager.*c.row)->fontSize, c.spanish) << c.name;
        EXPECT_EQ((manager.*c.row)->text, c.spanishText) << c.name;
    }
    // The labels come from their Spanish sizes here, so "Skins" has to go from 28 back to 34; a
    // size that was merely left alone would fail.
    manager.SetLanguage(2);
    for (const auto& c : cases) EXPECT_EQ((manager.*c.row)->fontSize, c.english) << c.name;
    manager.SetLanguage(0);
    for (const auto& c : cases) EXPECT_EQ((manager.*c.row)->fontSize, c.english) << c.name;
}

TEST_F(LanguageTables, InFrenchTheStoresYesAndNoAreFrenchWhileMostOtherLabelsAreEnglish) {
    openWithSave("Store", [](game::GameStats& s) {
        s.RunInProgress = true;
        s.LanguageSelect = 2;
    });
    auto found = world->findComponents<game::LanguageManagerStore>();
    ASSERT_EQ(found.size(), 1u);
    game::LanguageManagerStore& store = *found.front();
    // The store's question panel, linked as its scene would link it.
    const struct {
        eng::Ref<eng::Text> game::LanguageManagerStore::*row;
        const char* name;
        const char* french;
        const char* spanish;
    } cases[] = {
        {&game::LanguageManagerStore::gobacktomainmenubutton, "Yes", "oui", "sí"},
        {&game::LanguageManagerStore::StayinStoreButton, "No", "non", "no"},
        {&game::LanguageManagerStore::GobacktoMainMenuquestionText, "Question", "Go back to main menu?", "¿volver al menú principal?"},
        {&game::LanguageManagerStore::RarityText, "Rarity", "Rareza", "Rareza"},
        {&game::LanguageManagerStore::PlusHealthButton, "Health", "+ Vida", "+ Vida"},
        {&game::LanguageManagerStore::NotEnoughtCoins, "Notice", "Not Enough Coins", "No tienes suficientes Monedas"},
    };
    // One size does for all the rows, because only texts are compared.
    for (const auto& c : cases) store.*c.row = &newLabel(c.name, 32);
    // The scene already loaded in language 2, but before these labels were linked, so the call is
    // needed to fill them.
    store.SetLanguage(2);
    for (const auto& c : cases) EXPECT_EQ((store.*c.row)->text, c.french) << c.name;
    store.SetLanguage(1);
    for (const auto& c : cases) EXPECT_EQ((store.*c.row)->text, c.spanish) << c.name;
}
