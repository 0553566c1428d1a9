/*
 * Both behaviours compare the character's side with the mage's when their state is entered, and do
 * nothing to his place if either of the two is missing.
 */
#include "game/bosses/mage_goblin/mage_states.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/mage_goblin/mage_goblin.hpp"
#include "game/bosses/common/names.hpp"
#include "game/player/character.hpp"

namespace game {

void MageIdle::onStateEnter(eng::Animator& animator) {
    MageGoblin* m = bossOf(animator, mage);
    character* cha = characterOf(animator, Cha);
    if (m && cha) leaveForCharacterSide(cha->top, m->bossTop, animator);
}

// Moves the container, not the body, whose local height hangInWorld rewrites every frame. With
// nothing to follow, the flag that Attack set is cleared here directly.
void MageSpawn::onStateEnter(eng::Animator& animator) {
    MageGoblin* m = bossOf(animator, mage);
    character* cha = characterOf(animator, Cha);
    if (m && cha && m->container)
        followCharacterSide(*m->container, cha->top, m->bossTop,
                            {MageGoblin::kLowerHeight, MageGoblin::kUpperHeight, false}, animator);
    else
        animator.setBool(boss_names::kHasAttackedOnce, false);
}

}  // namespace game
