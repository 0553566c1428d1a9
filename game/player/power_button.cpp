/*
 * Dresses a power button once from its Power, then switches it between castable and greyed as the
 * caller's world test says.
 */
#include "game/player/power_button.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/player/hold_button.hpp"
#include "game/core/power.hpp"
#include "game/core/power_ids.hpp"

#include <string>

namespace game {

namespace {

eng::Image* iconImage(eng::Object& self, eng::Button* button) {
    eng::Object& holder = button ? button->gameObject() : self;
    // An "Icon" child without an image falls through to the holder's own image.
    if (eng::Object* icon = holder.findChild("Icon"))
        if (auto* image = icon->get<eng::Image>()) return image;
    return holder.get<eng::Image>();
}

}  // namespace

void setUpPowerButton(eng::Object& self, eng::Button* button, HoldButton* hold, const Power& power, bool light) {
    const std::string& icon = light ? power.iconLight : power.iconDark;
    if (eng::Image* image = iconImage(self, button); image && !icon.empty())
        image->sprite = powerIconPath(icon);
    const bool tap = power_ids::isTap(power.id);
    const bool held = power_ids::isHold(power.id);
    // Leaves before either control is touched; otherwise an id of neither kind would disable both.
    if (!tap && !held) return;
    if (button) button->setEnabled(tap);
    if (hold) hold->setEnabled(held);
}

void showPowerButton(eng::Object& self, eng::Button* button, bool castable) {
    if (button) button->interactable = castable;
    // The two callers pass opposite conditions, so one button takes place 1 and the other 0.
    self.setSiblingIndex(castable ? 1 : 0);
}

}  // namespace game
