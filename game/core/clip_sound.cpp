/*
 * Ties one animator event to one named sound, once, at creation.
 */
#include "game/core/clip_sound.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

void ClipSound::onCreate() {
    eng::Animator* animator = gameObject().getInChildren<eng::Animator>(true);
    if (!animator) {
        eng::log::warn("ClipSound on " + gameObject().name + " has no animator to hear " + eventName + " from");
        return;
    }
    // eventName must be set before this runs; soundName is read anew at each event.
    animator->registerEvent(eventName, *this, [this] { AudioManager::PlayIn(world(), soundName); });
}

}  // namespace game
