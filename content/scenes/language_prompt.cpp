/*
 * Builds a modal panel with a title, a row of language buttons and a confirm button, gives the
 * buttons their click sound, and returns the pointers so that the caller can attach what choosing
 * and confirming do.
 */
#include "content/scenes/language_prompt.hpp"

#include "content/scenes/main_menu_options.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

LanguagePrompt buildLanguagePrompt(eng::Object& canvas, eng::Ref<game::AudioManager> audio) {
    LanguagePrompt p;
    p.panel = &buildMenuModal(canvas, "Select Language", {1000, 560}, 0.75f);
    eng::Text& title = ui::makeLabel(*p.panel, "Title", "Select Language", Place::centred({0, 190}, {900, 90}),
                                     eng::uiTheme().titleSize);
    title.bold = true;
    p.title = &title;
    const char* names[] = {"English", "Español", "Français"};
    // The loop index is the language number. The centres fall at -310, 0 and 310, and buttons 280
    // wide leave gaps of 30.
    for (int i = 0; i < 3; ++i)
        p.languages[i] = &ui::makeButton(*p.panel, names[i], names[i], Place::centred({-310.0f + 310.0f * i, 30}, {280, 110}));
    p.confirm = &ui::makeButton(*p.panel, "Confirm", "confirm", Place::centred({0, -170}, {400, 120}));
    for (eng::Button* b : {p.languages[0], p.languages[1], p.languages[2], p.confirm})
        b->onClick.addListener([audio] {
            if (audio) audio->Play("UIClick");
        });
    // The panel is still shown at this point; nothing here hides it.
    return p;
}

}  // namespace content
