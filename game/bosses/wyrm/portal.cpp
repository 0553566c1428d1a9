/*
 * Finds the Wyrm in the portal's container and turns the clip's ChangePortal event into a change
 * of element.
 */
#include "game/bosses/wyrm/portal.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/bosses/wyrm/names.hpp"

namespace game {

void Portal::onCreate() {
    anim_ = gameObject().get<eng::Animator>();
    // The portals stand beside the Wyrm's body in its container.
    if (eng::Object* container = gameObject().parent()) wyrm_ = container->getInChildren<BossWyrm>(true);
    if (!wyrm_) eng::log::warn(gameObject().name + " finds no Wyrm to change");
    if (anim_) anim_->registerEvent(wyrm_names::kChangePortalEvent, *this, [this] { ChangePortal(); });
}

void Portal::ChangePortal() {
    if (wyrm_) wyrm_->ChangeElement();
    // Set even when ChangeElement keeps the old element, so the portal's animation goes on either
    // way.
    if (anim_) anim_->setTrigger(wyrm_names::kRestartTrigger);
}

}  // namespace game
