/*
 * Watches the Wyrm's ice timer and starts the shatter clip when it runs out or the Wyrm dies; the
 * clip's events then play the sound and hide the formation.
 */
#include "game/bosses/wyrm/wyrm_ice_attacks.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

void WyrmIceAttacks::onCreate() {
    if (!anim) anim = gameObject().get<eng::Animator>();
    if (!wyrm)
        if (eng::Object* container = gameObject().parent()) wyrm = container->getInChildren<BossWyrm>(true);
    if (anim) {
        anim->registerEvent(wyrm_names::kShatterSoundEvent, *this, [this] { ShatterSound(); });
        anim->registerEvent(wyrm_names::kDeactivateEvent, *this, [this] { Deactivate(); });
    }
}

void WyrmIceAttacks::update() {
    if (!wyrm || !anim) return;
    if (wyrm->iceTimer <= 0 || wyrm->BossDead) anim->setTrigger(wyrm_names::kShatterTrigger);
}

void WyrmIceAttacks::ShatterSound() { AudioManager::PlayIn(world(), wyrm_names::kIceShatterSound); }

void WyrmIceAttacks::Deactivate() {
    // BossWyrm::update clears ice while iceTimer is at or below zero, so without a fresh time the
    // next formation would shatter at once.
    if (wyrm) wyrm->iceTimer = wyrm->drawIceTimer();
    gameObject().setActive(false);
}

}  // namespace game
