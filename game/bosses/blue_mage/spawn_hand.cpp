/*
 * Opens and closes a portal with a single trigger and lets the portal's clip show or hide the hand
 * above it. Start-up sets the trigger first and then finds the hand on the parent; BlueMage sets
 * the same trigger again when its health runs out.
 */
#include "game/bosses/blue_mage/spawn_hand.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/bosses/blue_mage/blue_hand.hpp"
#include "game/bosses/blue_mage/names.hpp"

namespace game {

void SpawnHand::onCreate() {
    if (!PortalAnimator) PortalAnimator = gameObject().get<eng::Animator>();
    if (PortalAnimator)
        PortalAnimator->registerEvent(blue_mage_names::kSpawnDespawnHandTimeEvent, *this,
                                      [this] { SpawnDespawnHandTime(); });
}

void SpawnHand::onStart() {
    PortalAnimatorSetTrigger();
    if (eng::Object* hand = gameObject().parent()) {
        if (!HandFollow) HandFollow = hand->get<BlueHandFollow>();
        if (!HandRandom) HandRandom = hand->get<BlueHandRandom>();
    }
    if (!HandFollow && !HandRandom) eng::log::warn("SpawnHand: " + gameObject().name + " has no hand above it");
}

void SpawnHand::SpawnDespawnHandTime() {
    // ActivateRenderer flips the sprite's state, so an extra event in the clip would leave the
    // hand hidden when it should show.
    if (HandFollow) HandFollow->ActivateRenderer();
    if (HandRandom) HandRandom->ActivateRenderer();
}

void SpawnHand::PortalAnimatorSetTrigger() {
    if (PortalAnimator) PortalAnimator->setTrigger(blue_mage_names::kSpawnTrigger);
}

}  // namespace game
