#pragma once
// The main menu's texts in English, Spanish and French: every row of its language table, and the
// run items' names and descriptions the crystal store's details read from it.

namespace game {
class LanguageManager;
}

namespace content {

void authorMainMenuTexts(game::LanguageManager& manager);

}  // namespace content
