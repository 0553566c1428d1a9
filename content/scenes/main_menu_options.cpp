/*
 * Builds the options panel and the pieces it is made of. buildMenuModal makes the shade with a
 * framed box that other menu windows use too. buildMenuOptions puts a title and a back button on
 * it and connects the buttons that show and hide it. buildLanguageChoice adds one row to a panel
 * it is given and leaves the drop-down's listener to the caller.
 */
#include "content/scenes/main_menu_options.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

eng::Object& buildMenuModal(eng::Object& canvas, const std::string& name, eng::Vec2 frameSize, float shade) {
    eng::Image& back = ui::makePanel(canvas, name, Place::fill());
    // Dropping the panel's picture leaves a flat colour, with `shade` as its opacity.
    back.sprite.clear();
    back.color = eng::Color{0.05f, 0.04f, 0.12f, shade};
    // The name "Frame" is relied on elsewhere: makeMenuWindow and addControlsLines find the box by
    // it.
    ui::makePanel(back.gameObject(), "Frame", Place::centred({0, 0}, frameSize));
    return back.gameObject();
}

MenuOptions buildMenuOptions(eng::Object& canvas, eng::Object& menuButtons, eng::Ref<game::AudioManager> audio) {
    MenuOptions o;
    eng::Button& open = ui::makeIconButton(menuButtons, "Options", "ui/icon_options.svg", Place::at({1, 0}, {-70, 70}, {120, 120}));
    o.openButton = &open;

    o.panel = &buildMenuModal(canvas, "Options", {900, 500}, 0.6f);
    // Title and back button are children of the panel, not of the frame, so resizing the frame
    // doesn't move them. In a frame 500 high they end at 215 and -215, which is 35 inside its
    // edges.
    eng::Text& title = ui::makeLabel(*o.panel, "Title", "Options", Place::centred({0, 170}, {800, 90}),
                                     eng::uiTheme().titleSize);
    title.bold = true;
    o.title = &title;
    eng::Button& back = ui::makeButton(*o.panel, "Back", "Back", Place::centred({0, -160}, {360, 110}));
    o.backCaption = ui::captionOf(back);
    // A modal starts shown, so it is hidden here until the open button is pressed.
    o.panel->setActive(false);

    eng::Ref<eng::Object> panel(o.panel);
    open.onClick.addListener([audio, panel] {
        if (audio) audio->Play("UIClick");
        if (panel) panel->setActive(true);
    });
    back.onClick.addListener([audio, panel] {
        if (audio) audio->Play("UIClick");
        if (panel) panel->setActive(false);
    });
    return o;
}

LanguageChoice buildLanguageChoice(eng::Object& panel) {
    LanguageChoice c;
    // Laid out like the volume rows above it: icon, caption, control.
    ui::makeImage(panel, "Language Icon", "ui/icon_language.svg", Place::centred({-340, 10}, {72, 72}));
    // The caption spans -295 to -105 and the drop-down starts at -100, so a wider caption would
    // run into it.
    eng::Text& caption = ui::makeLabel(panel, "Language", "Language", Place::centred({-200, 10}, {190, 60}), 36);
    caption.horizontal = eng::Text::Align::Start;
    c.caption = &caption;
    c.dropdown = &ui::makeDropdown(panel, "Language Dropdown", {"English", "Español", "Français"},
                                   Place::centred({120, 10}, {440, 88}));
    return c;
}

}  // namespace content
