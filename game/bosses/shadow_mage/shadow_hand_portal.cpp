/*
 * Plays the portal's clip and passes the clip's event on to the hand, which shows or hides its
 * sprite. The hand calls ActivatePortal again when it leaves, so one trigger serves both ways.
 */
#include "game/bosses/shadow_mage/shadow_hand_portal.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/bosses/shadow_mage/shadow_mage_hand.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

namespace n = shadow_mage_names;

void ShadowHandPortal::onCreate() {
    if (!PortalAnimator) PortalAnimator = gameObject().get<eng::Animator>();
    if (PortalAnimator)
        PortalAnimator->registerEvent(n::kSpawnDespawnHandTimeEvent, *this, [this] { SpawnDespawnHandTime(); });
}

void ShadowHandPortal::onStart() {
    AudioManager::PlayIn(world(), n::kHandPortalSound);
    ActivatePortal();
    // An assigned hand is kept; otherwise it is looked for on the direct parent only.
    if (!ShadowHand && gameObject().parent()) ShadowHand = gameObject().parent()->get<ShadowMageHand>();
}

void ShadowHandPortal::SpawnDespawnHandTime() {
    if (ShadowHand) ShadowHand->ActivateRenderer();
}

void ShadowHandPortal::ActivatePortal() {
    if (PortalAnimator) PortalAnimator->setTrigger(n::kSpawnTrigger);
}

}  // namespace game
