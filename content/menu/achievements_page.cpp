/*
 * Builds a window with a grid of achievement cards and a details view beside it, then wires the
 * clicks that open the window and change the view. One constant table feeds both halves: the cards
 * take their pictures straight from it, while authorTexts copies it into the description
 * component, which is asked for an achievement by number. Those numbers start at 1, but the table
 * and the lock slots start at 0. The components are created before the cards, because the
 * listeners keep a reference to the description component.
 */
#include "content/menu/achievements_page.hpp"

#include "content/scenes/menu_pieces.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/achievement_description_menu.hpp"
#include "game/menu/achivments_menu.hpp"

#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

// The texts come in pairs, English then Spanish, and picture is a bare file name that picturePath
// completes. The table is sized by kCount, so raising the count without adding a row still
// compiles and leaves null pointers in the last row, which picturePath must not append to a
// string.
struct Achievement {
    const char* picture;  // in sprites/achievements/
    const char* name;
    const char* nombre;
    const char* description;
    const char* descripcion;
};

// Achievement n is entry n - 1. Each description says what earns it, as the game measures it.
constexpr Achievement kAchievements[game::achievements::kCount] = {
    {"dungeon", "Out of the Library", "Fuera de la librería",
     "Reach the Dungeon: defeat the Wyrm at the Library", "Llega a la mazmorra: vence al Dragón en la librería"},
    {"frozen_room", "Into the Cold", "Hacia el frío",
     "Reach the Frozen Room: defeat the Mage Goblin", "Llega al cuarto congelado: vence al goblin mago"},
    {"jungle", "Green Depths", "Profundidades verdes",
     "Reach the Inner Jungle: defeat the Yeti", "Llega a la jungla: vence al Yeti"},
    {"portal_room", "Gears and Portals", "Engranajes y portales",
     "Reach the Steampunk Portal Room: defeat the Carnivorous Plant",
     "Llega al cuarto de portales: vence a la planta carnívora"},
    {"final_battle", "The Last Tower", "La última torre",
     "Reach the Final Battle: defeat the Clockwork Griffin", "Llega a la batalla final: vence al grifo de relojería"},
    {"escape", "Free at Last", "Libre al fin",
     "Defeat the Shadow Mage and escape", "Vence al mago de las sombras y escapa"},
    {"coins", "Treasure Hoard", "Tesoro acumulado",
     "Carry 1000 coins at once in a run", "Lleva 1000 monedas a la vez en una partida"},
    {"crystals", "Crystal Keeper", "Guardián de cristales",
     "Hold 500 crystals at once", "Ten 500 cristales a la vez"},
    {"power_ups", "Fully Prepared", "Bien preparado",
     "Own all five power ups at once", "Ten los cinco potenciadores a la vez"},
    {"top_power", "Master of One", "Maestro de uno",
     "Carry a power of the highest tier", "Lleva un poder del nivel más alto"},
    {"two_top_powers", "Master of Both", "Maestro de ambos",
     "Carry two powers of the highest tier, light and dark", "Lleva dos poderes del nivel más alto, de luz y de oscuridad"},
    {"monsters", "Monster Hunter", "Cazador de monstruos",
     "Defeat 400 monsters", "Vence a 400 monstruos"},
    {"big_spender", "Big Spender", "Gran comprador",
     "Spend 1000 coins in the stores", "Gasta 1000 monedas en las tiendas"},
    {"secret", "???", "???",
     "A secret no one has found yet", "Un secreto que nadie ha encontrado aún"},
    {"flawless", "Untouchable", "Intocable",
     "Defeat a boss with every heart still full", "Vence a un jefe con todos los corazones llenos"},
};

// Takes the table's index, not the number on the card: entry 0 gives
// "sprites/achievements/dungeon.svg", the picture of achievement 1. The index is not checked, so
// it must stay below kCount.
std::string picturePath(int entry) {
    return std::string("sprites/achievements/") + kAchievements[entry].picture + ".svg";
}

// Fills the component's arrays with one shared index, so slot k of each one speaks of the same
// achievement. Reordering the table therefore moves pictures, names and descriptions together, but
// also changes which number each achievement has.
void authorTexts(game::AchievementDescriptionMenu& d) {
    for (int i = 0; i < game::achievements::kCount; ++i) {
        const auto k = static_cast<size_t>(i);
        d.AchivmentImages[k] = picturePath(i);
        d.AchivementNames[k] = kAchievements[i].name;
        d.Español_AchivementNames[k] = kAchievements[i].nombre;
        d.AchivementDescriptions[k] = kAchievements[i].description;
        d.Español_AchivementDescriptions[k] = kAchievements[i].descripcion;
    }
}

}  // namespace

void buildAchievementsPage(eng::Object& canvas, eng::Button& open, game::LanguageManager& language,
                           eng::Ref<game::AudioManager> audio) {
    MenuWindow w = makeMenuWindow(canvas, "Achievements", {1780, 1010}, audio);
    language.AchievmentTitle = w.title;
    language.AchivementBackButton = ui::captionOf(*w.close);
    w.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({430, 36});
    // The page's components live on the window: they run only while it is shown.
    auto& earned = w.root->add<game::AchivmentsMenu>();
    auto& details = w.root->add<game::AchievementDescriptionMenu>();
    authorTexts(details);

    // The grid's right edge is at -390 + 530 = 140 and the details panel's left edge at 540 - 300
    // = 240, so widening either one by more than the gap of 100 makes them overlap.
    eng::Object& grid = ui::makeGroup(*w.frame, "Grid", Place::centred({-390, 0}, {1060, 700})).gameObject();
    eng::Ref<game::AchievementDescriptionMenu> detailsRef(&details);
    constexpr float kCell = 206;
    for (int i = 0; i < game::achievements::kCount; ++i) {
        const int column = i % 5, row = i / 5;
        // Rows fill from the top left, centred on the middle card of five columns and three rows.
        // For i = 7, column 2 and row 1 give {0, 0}; for i = 0 the result is {-412, 230}. The 2
        // and the 1 hold only for this 5 by 3 layout.
        const eng::Vec2 at{(static_cast<float>(column) - 2) * kCell, (1 - static_cast<float>(row)) * (kCell + 24)};
        eng::Button& card = makeCard(grid, "Achievement " + std::to_string(i + 1), Place::centred(at, {194, 214}));
        addClick(card, audio);
        eng::Object& c = card.gameObject();
        ui::makeImage(c, "Picture", picturePath(i), Place::centred({0, 10}, {168, 168}));
        eng::Text& number = ui::makeLabel(c, "Number", std::to_string(i + 1), Place::bottom({0, 4}, {80, 34}), 24);
        number.bold = true;
        number.color = kGold;
        earned.AchivmentsLocked[static_cast<size_t>(i)] = &makeLockOverlay(c, {0, 8}, 80);
        // The listener captures this copy, not the loop's counter, and passes on the number shown
        // on the card.
        const int id = i + 1;
        card.onClick.addListener([detailsRef, id] {
            if (detailsRef) detailsRef->SeeAchievmentInfo(id);
        });
    }

    eng::Image& view = ui::makePanel(*w.frame, "Details", Place::centred({540, 10}, {600, 640}));
    eng::Object& v = view.gameObject();
    details.AchievementImage = &ui::makeImage(v, "Picture", picturePath(0), Place::top({0, -30}, {260, 260}));
    eng::Text& name = ui::makeLabel(v, "Name", "", Place::centred({0, -40}, {560, 70}), 44);
    name.bold = true;
    name.color = kGold;
    details.AchievmentName = &name;
    eng::Text& description = ui::makeLabel(v, "Description", "", Place::bottom({0, 40}, {540, 190}), 34);
    description.wrap = true;
    details.AchievmentDescription = &description;

    eng::Ref<eng::Object> window(w.root);
    // The click comes long after this function has returned, so the listener holds copies of the
    // references and tests them first. With the window gone, nothing happens.
    open.onClick.addListener([window, detailsRef] {
        if (!window) return;
        window->setActive(true);
        // The page opens on the first achievement, so the view is never empty.
        if (detailsRef) detailsRef->SeeAchievmentInfo(1);
    });
}

}  // namespace content
