/*
 * Clears the tap-cast lock, looking the character up only while the caller's reference is empty.
 */
#include "game/player/cast_lock.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/player/character.hpp"

namespace game {

void endCastLock(eng::Animator& animator, eng::Ref<character>& cha) {
    if (!cha) cha = animator.world().findComponent<character>(true);
    if (cha) cha->ResetUsingPower();
}

}  // namespace game
