/*
 * Makes the music and sound rows for more than one panel. buildVolumeSliders only creates the
 * widgets and leaves connecting them to its caller. addVolumeSettings does the whole job for the
 * options panel: it makes room, builds the rows and connects them to a SettingsMenu.
 */
#include "content/scenes/settings_panel.hpp"

#include "content/scenes/main_menu_options.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/menu/settings_menu.hpp"

#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {


struct Row {
    eng::Text* label;
    eng::Slider* slider;
};

Row volumeRow(eng::Object& parent, const std::string& what, const std::string& icon, float y) {
    ui::makeImage(parent, what + " Icon", icon, Place::centred({-340, y}, {72, 72}));
    eng::Text& label = ui::makeLabel(parent, what + " Label", what, Place::centred({-210, y}, {170, 60}), 36);
    label.horizontal = eng::Text::Align::Start;
    // The range ends at 0.0001 rather than 0 because 20 * log10(0.0001) is -80 dB, while the
    // logarithm of 0 is not finite.
    eng::Slider& slider = ui::makeSlider(parent, what + " Slider", Place::centred({120, y}, {440, 40}), kMinVolumeFactor, 1, 1);
    return {&label, &slider};
}

// Moves an element of the options panel up by `dy` layout pixels.
void lift(eng::Object* o, float dy) {
    if (auto* rt = o ? o->get<eng::RectTransform>() : nullptr) rt->setAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0, dy});
}

}  // namespace

VolumeSliders buildVolumeSliders(eng::Object& parent, float musicY) {
    VolumeSliders v;
    const Row music = volumeRow(parent, "Music", "ui/icon_music.svg", musicY);
    const Row sound = volumeRow(parent, "Sound", "ui/icon_sound.svg", musicY - kOptionsRowGap);
    v.music = music.slider;
    v.musicLabel = music.label;
    v.sound = sound.slider;
    v.soundLabel = sound.label;
    return v;
}

VolumeSliders addVolumeSettings(eng::Object& canvas, const MenuOptions& options) {
    // Without a panel the result holds null pointers and no SettingsMenu is added.
    if (!options.panel) return {};
    // Two rows more above the language row: the frame grows upwards by as much, the title with it.
    constexpr float kGrowth = 2 * kOptionsRowGap + 20;
    if (eng::Object* frame = options.panel->findChild("Frame"))
        if (auto* rt = frame->get<eng::RectTransform>()) {
            rt->sizeDelta.y += kGrowth;
            // Raised by half the added height, so a frame with a centred pivot keeps its bottom
            // edge where it was.
            lift(frame, kGrowth / 2);
        }
    if (options.title) lift(&options.title->gameObject(), kGrowth - 40);  // a little closer to the rows
    // Music lands at 10 + 2 * kOptionsRowGap and sound one gap lower.
    VolumeSliders sliders = buildVolumeSliders(*options.panel, 10 + 2 * kOptionsRowGap);

    auto& menu = canvas.add<game::SettingsMenu>();
    menu.MusicSlider = sliders.music;
    menu.SoundSlider = sliders.sound;
    bindVolumeSliders(sliders, menu);
    return sliders;
}

}  // namespace content
