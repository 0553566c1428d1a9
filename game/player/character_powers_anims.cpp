/*
 * Passes each exit from a state on to endCastLock, together with cha_.
 */
#include "game/player/character_powers_anims.hpp"

#include "game/player/cast_lock.hpp"

namespace game {

void CharacterPowersAnims::onStateExit(eng::Animator& animator) { endCastLock(animator, cha_); }

}  // namespace game
