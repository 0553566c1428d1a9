/*
 * Triggers the opening only for an object tagged as the player, and looks for an animator among
 * its children when none is assigned.
 */
#include "game/flow/house_animator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"

namespace game {

void HouseAnimator::onCreate() {
    if (!animator) animator = gameObject().getInChildren<eng::Animator>(true);
}

void HouseAnimator::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().tag == tags::kPlayer && animator) animator->setTrigger("Explode");
}

}  // namespace game
