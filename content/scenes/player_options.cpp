/*
 * Adds two on/off rows to an options panel that already exists, first making its frame taller and
 * moving its back button down. Each row reads and writes the shared game::PlayerSettings through
 * the getter and setter handed to toggleRow, so the tick always mirrors the stored record and
 * holds no state of its own.
 */
#include "content/scenes/player_options.hpp"

#include "content/scenes/main_menu_options.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/localisation/language_labels.hpp"
#include "game/state/player_settings.hpp"

#include <functional>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

constexpr float kFirstRowY = 10 - kOptionsRowGap;  // under the language row

void lower(eng::Object* o, float dy) {
    if (auto* rt = o ? o->get<eng::RectTransform>() : nullptr) rt->setAnchoredPosition(rt->anchoredPosition() - eng::Vec2{0, dy});
}

using Getter = bool (*)(const game::SettingsRecord&);
using Setter = void (game::PlayerSettings::*)(bool);

void toggleRow(eng::Object& panel, const std::string& name, float y, game::Texts caption, Getter get, Setter set,
               game::LanguageLabels& labels, eng::Ref<game::AudioManager> audio) {
    eng::Text& label = ui::makeLabel(panel, name + " Label", caption[0], Place::centred({-110, y}, {500, 70}), 36);
    label.horizontal = eng::Text::Align::Start;
    // The caption is moved away here, so the label above has to read caption[0] first.
    labels.add(label, std::move(caption));
    eng::Button& box = ui::makeIconButton(panel, name, "ui/check_box.svg", Place::centred({300, y}, {84, 84}));
    eng::Image& tick = ui::makeImage(box.gameObject(), "Check", "ui/check_mark.svg", Place::fill(6));
    addClick(box, audio);
    eng::Ref<eng::Object> tickRef(&tick.gameObject());
    auto show = [tickRef, get] {
        const game::PlayerSettings* s = game::PlayerSettings::settings.get();
        // With no settings object the tick is simply off.
        if (tickRef) tickRef->setActive(s && get(s->record()));
    };
    show();
    box.onClick.addListener([show, get, set] {
        // The new value is the opposite of the record's, not of the tick's. The show() that
        // follows reads the record again, so the tick follows what the setter really stored.
        if (game::PlayerSettings* s = game::PlayerSettings::settings.get()) (s->*set)(!get(s->record()));
        show();
    });
}

}  // namespace

void addPlayerOptions(const MenuOptions& options, game::LanguageLabels& labels, eng::Ref<game::AudioManager> audio) {
    if (!options.panel) return;
    // Two rows more under the language row: the frame grows downwards by as much, the back button with it.
    constexpr float kGrowth = 2 * kOptionsRowGap;
    if (eng::Object* frame = options.panel->findChild("Frame"))
        if (auto* rt = frame->get<eng::RectTransform>()) {
            rt->sizeDelta.y += kGrowth;
            // Height added around a centred pivot goes half up and half down; lowering the frame
            // by half the growth keeps its top edge still and puts all the new room at its foot.
            lower(frame, kGrowth / 2);
        }
    lower(options.panel->findChild("Back"), kGrowth);
    toggleRow(*options.panel, "Reduced Flashing", kFirstRowY + 0, {"Reduced flashing", "Menos destellos", "Moins de flashs"},
              [](const game::SettingsRecord& r) { return r.reducedFlashing; }, &game::PlayerSettings::setReducedFlashing,
              labels, audio);
    // One row gap below the first toggle, at 10 - 2 * kOptionsRowGap.
    toggleRow(*options.panel, "Left Handed", kFirstRowY - kOptionsRowGap,
              {"Left-handed layout", "Diseño para zurdos", "Disposition gaucher"},
              [](const game::SettingsRecord& r) { return r.leftHanded; }, &game::PlayerSettings::setLeftHanded, labels,
              audio);
}

}  // namespace content
