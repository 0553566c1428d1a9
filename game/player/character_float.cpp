/*
 * Entering the state clears isUsingPower through endCastLock, so tapCast can accept again.
 */
#include "game/player/character_float.hpp"

#include "game/player/cast_lock.hpp"

namespace game {

void CharacterFloat::onStateEnter(eng::Animator& animator) { endCastLock(animator, cha_); }

}  // namespace game
