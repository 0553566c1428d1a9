/*
 * Spawns one new power button per rift passage and wires its click to the character. update
 * watches RiftColition: the first frame inside picks the prefab by Cha->top, and a frame outside
 * rearms it for the next passage.
 */
#include "game/player/power_flip.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_handle.hpp"

#include <string>

namespace game {

void PowerFlip::onStart() {
    if (eng::Object* player = world().findWithTag(tags::kPlayer)) Cha = player->get<character>();
    if (eng::Object* bars = world().findWithTag(tags::kManaBar)) ManaController = bars->get<ManaHandle>();
    button = gameObject().get<eng::Button>();
    if (!Cha) eng::log::warn("PowerFlip: no character tagged Player");
}

void PowerFlip::update() {
    if (!Cha) return;
    if (!Cha->RiftColition) {
        spawnedThisPassage_ = false;
        return;
    }
    if (spawnedThisPassage_) return;
    // Set before spawning, so a failed spawn is not retried, nor its warning repeated, every frame
    // of the passage.
    spawnedThisPassage_ = true;
    if (Cha->top) SpawnDarkPower();
    else SpawnLightPower();
}

void PowerFlip::SpawnDarkPower() { spawn(kPowerDarkPrefab, true); }
void PowerFlip::SpawnLightPower() { spawn(kPowerLightPrefab, false); }

void PowerFlip::spawn(std::string_view prefab, bool dark) {
    eng::Object* hud = world().findWithTag(kPowerHudTag);
    if (!hud) {
        eng::log::warn("PowerFlip: no power HUD tagged UIpower");
        return;
    }
    eng::Object* made = world().instantiate(prefab);
    if (!made) return;
    // Its own anchors and size under the HUD, in the place of the button it replaces.
    made->setParent(hud, false);
    // Must follow setParent, because a local position is relative to the parent.
    made->setLocalPosition(gameObject().localPosition());
    made->setAsFirstSibling();
    eng::Button* b = made->get<eng::Button>();
    if (!b) {
        eng::log::warn("PowerFlip: " + std::string(prefab) + " has no button");
        return;
    }
    // The listener captures its own copy of the link instead of this, so it does not depend on
    // this component, which PowerOut destroys along with its object.
    eng::Ref<character> cha = Cha;
    b->onClick.addListener([cha, dark] {
        if (!cha) return;
        if (dark) cha->DarkPower();
        else cha->LightPower();
    });
}

void PowerFlip::PowerOut() { world().destroy(gameObject()); }

}  // namespace game
