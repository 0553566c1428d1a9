/*
 * Finds the character by tag at start, then copies its RiftColition to the animator.
 */
#include "game/player/power_change_animation.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"

namespace game {

void PowerChangeAnimation::onStart() {
    if (eng::Object* player = world().findWithTag(tags::kPlayer)) Cha = player->get<character>();
    if (!Cha) eng::log::warn("PowerChangeAnimation: no character tagged Player");
    if (!animator) eng::log::warn("PowerChangeAnimation: no animator");
}

void PowerChangeAnimation::update() {
    // Written every frame, so the flag clears by itself on the first update after the rift is
    // left.
    if (Cha && animator) animator->setBool("PowerChange", Cha->RiftColition);
}

}  // namespace game
