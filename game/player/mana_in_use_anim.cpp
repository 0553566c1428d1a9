/*
 * Gives HUD animation components their two steps: find the character by its tag, then write the
 * animator flag, doing nothing without an animator.
 */
#include "game/player/mana_in_use_anim.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"

#include <string>

namespace game {

eng::Ref<character> findPlayerCharacter(const eng::Component& self, const char* who) {
    eng::Ref<character> found;
    if (eng::Object* player = self.world().findWithTag(tags::kPlayer)) found = player->get<character>();
    // Reached both when no object has the tag and when the tagged one lacks a character component.
    if (!found) eng::log::warn(std::string(who) + ": no character tagged \"Player\"");
    return found;
}

void setManaIsUsing(eng::Animator* animator, bool inUse) {
    if (animator) animator->setBool("ManaIsUsing", inUse);
}

}  // namespace game
