/*
 * Draws a move and a delay on entering the state, counts the delay down, then starts the move's
 * sound and trigger once.
 */
#include "game/bosses/carnivorous_plant/plant_idle.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/carnivorous_plant/names.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

namespace cn = carnivorous_plant_names;

// Of the draws 1 to 100, 32 give poison, 33 the bite and 35 the leaves.
PlantIdle::Move PlantIdle::moveFor(int attackType) {
    if (attackType <= 32) return {cn::kPoisonStartSound, cn::kPoisonTrigger};
    if (attackType <= 65) return {cn::kBiteSound, cn::kBiteTrigger};
    return {cn::kLeavesSound, cn::kLeavesTrigger};
}

void PlantIdle::onStateEnter(eng::Animator& animator) {
    isAttacking = false;
    eng::Random& random = animator.world().random();
    attackType = random.range(1, 100);
    timeToAttack = random.range(0.4f, 2.0f);
}

void PlantIdle::onStateUpdate(eng::Animator& animator) {
    // The state can still update after the trigger is set, and would otherwise set it again each
    // frame.
    if (isAttacking) return;
    timeToAttack -= animator.time().deltaTime();
    if (timeToAttack > 0) return;
    const Move move = moveFor(attackType);
    AudioManager::PlayIn(animator.world(), move.sound);
    animator.setTrigger(move.trigger);
    isAttacking = true;
}

}  // namespace game
