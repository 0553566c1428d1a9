#pragma once
// The scene's character as the animation hooks reach it, to end its tap-cast lock.

#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class character;

// Finds the scene's only character once (kept in `cha`) and calls its ResetUsingPower.
void endCastLock(eng::Animator& animator, eng::Ref<character>& cha);

}  // namespace game
