/*
 * Chooses the griffin's moves and its side through animator triggers and flags. Entering idle
 * draws a move and a wait and may send the boss away at once; the update counts the wait down and
 * sets one trigger per visit.
 */
#include "game/bosses/griffin/griffin_states.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"
#include "game/bosses/griffin/names.hpp"
#include "game/player/character.hpp"

namespace game {

// A draw of 33 gives the ray, 34 the hand attack and 67 the silence field: shares of 33, 33 and 34
// in 100.
std::string_view GriffinIdle::attackFor(int attackType, bool silenceUp) {
    if (attackType <= 33) return griffin_names::kRayAttackTrigger;
    if (attackType <= 66) return griffin_names::kHandAttackTrigger;
    // Never a second field: the draw is made again from the other moves.
    return silenceUp ? std::string_view{} : griffin_names::kSilenceTrigger;
}

void GriffinIdle::onStateEnter(eng::Animator& animator) {
    BossGriffin* g = bossOf(animator, griffin);
    character* cha = characterOf(animator, Cha);
    isAttacking = false;
    eng::Random& random = animator.world().random();
    attackType = random.range(1, 100);
    timeToAttack = random.range(0.4f, 2.0f);
    if (g && cha && !g->BossDead) leaveForCharacterSide(cha->top, g->bossTop, animator);
}

void GriffinIdle::onStateUpdate(eng::Animator& animator) {
    const BossGriffin* g = bossOf(animator, griffin);
    if (isAttacking || (g && g->BossDead)) return;
    timeToAttack -= animator.time().deltaTime();
    if (timeToAttack > 0) return;
    const std::string_view trigger = attackFor(attackType, g && g->silence);
    if (trigger.empty()) {
        // Stopping at 66 leaves silence out, and the wait is already spent, so the next update has
        // a trigger to set.
        attackType = animator.world().random().range(1, 66);
    } else {
        animator.setTrigger(trigger);
        isAttacking = true;
    }
    // Allows a later idle entry to leave for the other side; GriffinSpawn clears it again.
    animator.setBool(boss_names::kHasAttackedOnce, true);
}

void GriffinSpawn::onStateEnter(eng::Animator& animator) {
    BossGriffin* g = bossOf(animator, griffin);
    character* cha = characterOf(animator, Cha);
    if (g && cha)
        followCharacterSide(g->gameObject(), cha->top, g->bossTop,
                            {BossGriffin::kLowerHeight, BossGriffin::kUpperHeight, false}, animator);
    else
        animator.setBool(boss_names::kHasAttackedOnce, false);
}

}  // namespace game
