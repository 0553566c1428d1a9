/*
 * Chooses the Wyrm's moves and marks their effects. Entering idle draws a wait and an attack
 * number, its updates count the wait down and set one trigger, and the attack state that follows
 * writes the flags and the Wyrm's timers. The animator's Ice and Thunder flags carry what stands
 * from one state to the next.
 */
#include "game/bosses/wyrm/wyrm_state_behaviours.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"

namespace game {

void WyrmSpawn::onStateEnter(eng::Animator& animator) {
    BossWyrm* w = bossOf(animator, wyrm);
    character* cha = characterOf(animator, Cha);
    if (w && cha && w->container)
        followCharacterSide(*w->container, cha->top, w->bossTop, {kLowerHeight, kUpperHeight, true}, animator);
    else
        animator.setBool(boss_names::kHasAttackedOnce, false);
}

void WyrmIdle::onStateEnter(eng::Animator& animator) {
    BossWyrm* w = bossOf(animator, wyrm);
    character* cha = characterOf(animator, Cha);
    isAttacking = false;
    eng::Random& random = animator.world().random();
    attackType = random.range(1, 100);
    timeToAttack = random.range(0.4f, 2.0f);
    if (!w) return;
    if (cha && leaveForCharacterSide(cha->top, w->bossTop, animator)) w->isChanging = true;
    // The time is checked on entry alone, so a change that falls due during a wait or a move is
    // held until the next idle.
    if (w->timeToChange <= 0) {
        animator.setTrigger(boss_names::kDespawnTrigger);
        w->isChanging = true;
    }
    // Draws the fresh time in the same entry that ordered the change; left at zero, it would order
    // another at the next idle.
    if (w->isChanging) {
        w->isChanging = false;
        w->timeToChange = w->drawTimeToChange();
    }
    if (w->element == BossWyrm::kIce) timeToAttack = 0.1f;
}

void WyrmIdle::onStateUpdate(eng::Animator& animator) {
    if (isAttacking) return;
    timeToAttack -= animator.time().deltaTime();
    if (timeToAttack <= 0) {
        chooseAttack(animator);
        isAttacking = true;
    }
}

std::string_view WyrmIdle::attackFor(int element, int attackType, bool iceFlag, bool thunderFlag) {
    using namespace wyrm_names;
    // Fire shoots on 1 to 79 and breathes on 80 to 100. Electric shoots on 1 to 49 and raises a
    // rift on 50 to 100. Ice ignores the number: first the formation, then, with its flag up, the
    // breath.
    switch (element) {
        case BossWyrm::kFire: return attackType <= 79 ? kShootTrigger : kRayTrigger;
        case BossWyrm::kIce: return iceFlag ? kRayTrigger : kRiftTrigger;
        // One rift at a time: while it stands the Wyrm shoots instead.
        case BossWyrm::kElectric: return attackType <= 49 || thunderFlag ? kShootTrigger : kRiftTrigger;
        default: return {};
    }
}

void WyrmIdle::chooseAttack(eng::Animator& animator) {
    BossWyrm* w = bossOf(animator, wyrm);
    if (!w) return;
    const std::string_view trigger = attackFor(w->element, attackType, animator.getBool(wyrm_names::kIceFlag),
                                               animator.getBool(wyrm_names::kThunderFlag));
    if (trigger.empty()) return;
    animator.setTrigger(trigger);
    // Raised together with the trigger; WyrmElectricRift lowers it when the rift's time is up.
    if (w->element == BossWyrm::kElectric && trigger == wyrm_names::kRiftTrigger)
        animator.setBool(wyrm_names::kThunderFlag, true);
}

void WyrmShoot::onStateEnter(eng::Animator& animator) { animator.setBool(boss_names::kHasAttackedOnce, true); }

void WyrmRay::onStateEnter(eng::Animator& animator) {
    BossWyrm* w = bossOf(animator, wyrm);
    // The ice breath ends the ice element: the change comes at the next idle entry.
    if (w && w->element == BossWyrm::kIce) w->timeToChange = 0;
    animator.setBool(boss_names::kHasAttackedOnce, true);
}

void WyrmRay::onStateExit(eng::Animator& animator) {
    BossWyrm* w = bossOf(animator, wyrm);
    // ChangeElement refuses to leave ice while this flag is up, so the breath lowers it on its way
    // out.
    if (w && w->element == BossWyrm::kIce) animator.setBool(wyrm_names::kIceFlag, false);
}

void WyrmRift::onStateEnter(eng::Animator& animator) {
    BossWyrm* w = bossOf(animator, wyrm);
    if (w && w->element == BossWyrm::kIce) {
        animator.setBool(wyrm_names::kIceFlag, true);
        // Starts the iceTimer countdown in BossWyrm::update.
        w->ice = true;
    }
    animator.setBool(boss_names::kHasAttackedOnce, true);
}

}  // namespace game
