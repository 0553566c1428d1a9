#pragma once
// Build index 1, "Main Menu": the title over the Library, start (or continue and new run while a run is
// saved), the curtain and the loading screen into the run, and the menu music.
//
// Paths scripts tap: "UI/Main Menu/Start", "UI/Main Menu/New Run", "UI/Main Menu/Continue",
// "UI/Main Menu/Options" (the options panel, main_menu_options.hpp); on a first start the language prompt
// covers the menu until it is confirmed (language_prompt.hpp).

namespace eng {
class World;
}

namespace content {

void buildMainMenu(eng::World& world);

}  // namespace content
