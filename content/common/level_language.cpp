#include "content/common/level_language.hpp"

#include "content/common/level_hud.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/localisation/language_manager_game.hpp"

namespace content {

namespace {

eng::Text* labelUnder(eng::Object* panel, const char* name) {
    eng::Object* o = panel ? panel->findChild(name) : nullptr;
    eng::Text* text = o ? o->get<eng::Text>() : nullptr;
    if (!text) eng::log::warn(std::string("level HUD: no label \"") + name + "\" to translate");
    return text;
}

eng::Text* captionOf(const eng::Button* button) { return button ? eng::ui::captionOf(*button) : nullptr; }

}  // namespace

void addLevelLanguage(eng::World& world, const LevelHud& hud) {
    auto& language = world.create("LanguageManager").add<game::LanguageManagerGame>();
    language.SettingsTitle = labelUnder(hud.pauseMenu, "Title");
    language.ResumeButton = captionOf(hud.resumeButton);
    language.MainMenúButton = captionOf(hud.pauseMainMenuButton);
    language.MusicSubtitle = labelUnder(hud.pauseMenu, "Music Label");
    language.SoundSubtitle = labelUnder(hud.pauseMenu, "Sound Label");
    language.YouAreDeadtitle = labelUnder(hud.deathScreen, "Title");
    language.DeadMainMenuButton = captionOf(hud.deathMainMenuButton);
}

}  // namespace content
