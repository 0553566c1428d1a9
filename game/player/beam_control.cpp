/*
 * Forwards the hold control's events to the character's beam casts for one side. onCreate
 * subscribes to both events once, and without a control it subscribes to nothing.
 */
#include "game/player/beam_control.hpp"

#include "engine/core/log.hpp"
#include "game/player/character.hpp"
#include "game/player/hold_button.hpp"

namespace game {

void BeamControl::onCreate() {
    if (!holdbutton) {
        eng::log::warn(gameObject().name + ": BeamControl has no hold control, its beam is never cast");
        return;
    }
    eng::Ref<BeamControl> self(this);
    holdbutton->OnHoldDown.addListener([self] {
        if (self) self->Held();
    });
    holdbutton->OnHoldUp.addListener([self] {
        if (self) self->Released();
    });
}

void BeamControl::Held() {
    if (!Cha) return;
    if (light)
        Cha->LightPowerHold();
    else
        Cha->DarkPowerHold();
}

void BeamControl::Released() {
    // Stopping clears HoldPower, so later idle frames return here until a held frame sets it
    // again.
    if (!Cha || !Cha->HoldPower || Cha->isUsinglaserLight != light) return;
    if (light)
        Cha->LightPowerHoldStop();
    else
        Cha->DarkPowerHoldStop();
}

}  // namespace game
