/*
 * Sets an animation override set on this object's animator once, at start, chosen by the skin
 * system's activeSkin at that moment.
 */
#include "game/player/power_skins.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/player/skin_system.hpp"

namespace game {

void PowerSkins::onStart() {
    if (!skinSystem) skinSystem = world().findComponent<SkinSystem>();
    auto* animator = gameObject().get<eng::Animator>();
    if (!skinSystem || !animator) {
        eng::log::warn("PowerSkins: no skin system or animator on " + gameObject().name);
        return;
    }
    // A negative id wraps to a huge size_t, so this one bound check sends it to nullptr too.
    const size_t i = static_cast<size_t>(skinSystem->activeSkin);
    animator->setOverrides(i < Skins.size() ? Skins[i] : nullptr);
}

}  // namespace game
