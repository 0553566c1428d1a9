/*
 * Keeps the shield's state in isShielded, which the trigger handler clears, RestoreTime sets again
 * and update copies to the collider. A broken shield therefore lets shots through until it is
 * restored.
 */
#include "game/bosses/shadow_mage/shadow_shield.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/tags.hpp"

namespace game {

namespace n = shadow_mage_names;

void ShadowShield::onCreate() {
    AudioManager::PlayIn(world(), n::kShieldUpSound);
    if (!Anim) Anim = gameObject().get<eng::Animator>();
    if (!Col2D) Col2D = gameObject().get<eng::Collider>();
    isShielded = true;
}

// The collider follows only at the next update, so contacts in the same step as the break still
// reach onTriggerEnter.
void ShadowShield::update() {
    if (Col2D) Col2D->setEnabled(isShielded);
}

void ShadowShield::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (o.tag == tags::kFinalBossToken) {
        // A second arrow in the same step as the first finds it already broken.
        if (!isShielded) return;
        AudioManager::PlayIn(world(), n::kShieldBreakSound);
        if (Anim) Anim->setTrigger(n::kBreakTrigger);
        // Started once per break, thanks to the isShielded test above; a second sequence would
        // play the restoring twice.
        startSequence(RestoreTime());
        isShielded = false;
    } else if (o.tag == tags::kCharacterProyectile) {
        // The shot is switched off, not destroyed.
        o.setActive(false);
    }
}

eng::Sequence ShadowShield::RestoreTime() {
    co_await eng::WaitSeconds{world().random().range(kRestoreMin, kRestoreMax)};
    AudioManager::PlayIn(world(), n::kShieldUpSound);
    if (Anim) Anim->setTrigger(n::kRestoreTrigger);
    isShielded = true;
}

}  // namespace game
