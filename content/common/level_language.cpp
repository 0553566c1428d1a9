/*
 * Fills the level's translation table and ties it to labels that already exist. addLevelLanguage
 * creates the table's object, writes the fixed words and links each label it finds, so the HUD has
 * to be built before it is called. The table it returns can then go to writeStageBanner, which
 * takes its three lines from stageBannerLines and links the banner as well. Languages are matched
 * by position throughout: English, Spanish, French.
 */
#include "content/common/level_language.hpp"

#include "content/common/level_hud.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/stages.hpp"
#include "game/localisation/language_manager_game.hpp"

namespace content {

namespace {

// A null panel, a missing child and a child without a text all end in the same warning and a null
// result, so a renamed HUD label shows up in the log rather than as a crash here.
eng::Text* labelUnder(eng::Object* panel, const char* name) {
    eng::Object* o = panel ? panel->findChild(name) : nullptr;
    eng::Text* text = o ? o->get<eng::Text>() : nullptr;
    if (!text) eng::log::warn(std::string("level HUD: no label \"") + name + "\" to translate");
    return text;
}

// The engine's function takes a reference, so the null test has to come before the dereference.
// Unlike labelUnder, a missing button gives null without a warning.
eng::Text* captionOf(const eng::Button* button) { return button ? eng::ui::captionOf(*button) : nullptr; }

// The fixed labels' words. French shares the Spanish words for most of the level's menus, as the
// game has always shown them.
void authorWords(game::LanguageManagerGame& t) {
    t.English_Settings = "Settings";
    t.Español_Settings = "Opciones";
    t.Frances_Settings = "Opciones";
    t.English_Resume = "Resume";
    t.Español_Resume = "Resumir";
    t.Frances_Resume = "Resumir";
    t.English_MainMenu = "Main Menu";
    t.Español_MainMenu = "Menú Principal";
    t.Frances_MainMenu = "Menú Principal";
    t.English_Music = "Music";
    t.Español_Music = "Música";
    t.Frances_Music = "Música";
    t.English_Sound = "Sound";
    t.Español_Sound = "Sonido";
    t.Frances_Sound = "Sonido";
    t.English_YouAreDead = "You are dead";
    t.Español_YouAreDead = "Estás Muerto";
    t.Frances_YouAreDead = "Estás Muerto";
    t.English_LoadingAd = "Loading Ad ...";
    t.Español_LoadingAd = "Cargando Ad ...";
    t.Frances_LoadingAd = "Loading Ad ...";
}

// A level's banner rows: its name, then " - " and the stage, or the boss's line in the boss stage.
struct BannerRow {
    // Compared whole and case-sensitively with the caller's key.
    std::string_view key;
    std::array<std::string_view, 3> name;
    std::array<std::string_view, 3> boss;
};
constexpr std::array<std::string_view, 3> kStageWord{"Stage", "Etapa", "Étape"};

constexpr BannerRow kBanners[] = {
    {"Library", {"The Library", "La Biblioteca", "La Bibliothèque"},
     {"the Wyrm awaits", "el Wyrm te espera", "le Wyrm vous attend"}},
    {"Dungeon", {"The Dungeon", "La Mazmorra", "Le Donjon"},
     {"the mage goblin awaits", "el mago goblin te espera", "le mage gobelin vous attend"}},
    {"FrozenRoom", {"The Frozen Room", "La Sala Helada", "La Salle Gelée"},
     {"the Yeti awaits", "el Yeti te espera", "le Yéti vous attend"}},
    {"InnerJungle", {"The Inner Jungle", "La Jungla Interior", "La Jungle Intérieure"},
     {"the carnivorous plant awaits", "la planta carnívora te espera", "la plante carnivore vous attend"}},
    {"SteampunkPortalRoom", {"The Portal Workshop", "El Taller de Portales", "L'Atelier des Portails"},
     {"the clockwork griffin awaits", "el grifo mecánico te espera", "le griffon mécanique vous attend"}},
    {"FinalBattle", {"The Final Battle", "La Batalla Final", "La Bataille Finale"},
     {"the shadow mage awaits", "el mago de las sombras te espera", "le mage des ombres vous attend"}},
};

}  // namespace

game::LanguageManagerGame& addLevelLanguage(eng::World& world, const LevelHud& hud) {
    auto& language = world.create("LanguageManager").add<game::LanguageManagerGame>();
    authorWords(language);
    // The HUD builds this title as "Paused"; the words linked to it here are those of Settings.
    language.SettingsTitle = labelUnder(hud.pauseMenu, "Title");
    language.ResumeButton = captionOf(hud.resumeButton);
    language.MainMenúButton = captionOf(hud.pauseMainMenuButton);
    language.MusicSubtitle = labelUnder(hud.pauseMenu, "Music Label");
    language.SoundSubtitle = labelUnder(hud.pauseMenu, "Sound Label");
    language.YouAreDeadtitle = labelUnder(hud.deathScreen, "Title");
    language.DeadMainMenuButton = captionOf(hud.deathMainMenuButton);
    return language;
}

// With "Library" and stage 2, if that is no boss stage, the first line is "The Library - Stage 2"
// and the third "La Bibliothèque - Étape 2". In a boss stage the number is dropped: "The Library -
// the Wyrm awaits".
std::array<std::string, 3> stageBannerLines(std::string_view bannerKey, int stage) {
    std::array<std::string, 3> lines;
    for (const BannerRow& row : kBanners) {
        if (row.key != bannerKey) continue;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string tail = game::stages::isBossStage(stage) ? std::string(row.boss[i])
                                                                      : std::string(kStageWord[i]) + " " + std::to_string(stage);
            lines[i] = std::string(row.name[i]) + " - " + tail;
        }
    }
    return lines;
}

void writeStageBanner(game::LanguageManagerGame& language, eng::Text& banner, std::string_view bannerKey, int stage) {
    std::array<std::string, 3> lines = stageBannerLines(bannerKey, stage);
    // Every row has a name, so an empty first line can only mean that no row matched the key.
    if (lines[0].empty())
        eng::log::warn("level language: no stage banner for \"" + std::string(bannerKey) + "\"; the banner stays empty");
    language.English_StageBanner = std::move(lines[0]);
    language.Español_StageBanner = std::move(lines[1]);
    language.Frances_StageBanner = std::move(lines[2]);
    // Read back from the table, because the local line has just been moved from.
    banner.text = language.English_StageBanner;
    language.StageBanner = &banner;
}

}  // namespace content
