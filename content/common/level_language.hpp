#pragma once
// The level scenes' language table: the HUD's fixed labels (the pause menu and the death screen) and the
// stage banner, in English, Spanish and French. The words are authored here; the table component
// writes the saved language into the labels at the level's start.

#include <array>
#include <string>
#include <string_view>

namespace eng {
class Text;
class World;
}  // namespace eng

namespace game {
class LanguageManagerGame;
}

namespace content {

struct LevelHud;

game::LanguageManagerGame& addLevelLanguage(eng::World& world, const LevelHud& hud);

// The banner's line for that stage of the level whose banner row is `bannerKey`, one per language
// (English, Spanish, French); empty lines for a key the table lacks.
std::array<std::string, 3> stageBannerLines(std::string_view bannerKey, int stage);

// Links the banner to the table with its lines, and shows the English one until the table writes the
// saved language. A key the table lacks leaves the banner empty and says so in the log.
void writeStageBanner(game::LanguageManagerGame& language, eng::Text& banner, std::string_view bannerKey, int stage);

}  // namespace content
