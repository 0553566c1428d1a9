/*
 * On entering a state, compares the character's side with the boss's and hands both to the shared
 * boss helpers, which act on the animator.
 */
#include "game/bosses/yeti/yeti_states.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/player/character.hpp"

namespace game {

void YetiIdle::onStateEnter(eng::Animator& animator) {
    Yeti* y = bossOf(animator, yeti);
    character* cha = characterOf(animator, Cha);
    if (y && cha) leaveForCharacterSide(cha->top, y->bossTop, animator);
}

// The body moves between the worlds; its container (and the bats under it) stays.
void YetiSpawn::onStateEnter(eng::Animator& animator) {
    Yeti* y = bossOf(animator, yeti);
    character* cha = characterOf(animator, Cha);
    // With the boss or the character not found there is no side to follow, so the body stays put
    // and only the flag is cleared.
    if (y && cha)
        followCharacterSide(y->gameObject(), cha->top, y->bossTop, {Yeti::kLowerHeight, Yeti::kUpperHeight, false},
                            animator);
    else
        animator.setBool(boss_names::kHasAttackedOnce, false);
}

}  // namespace game
