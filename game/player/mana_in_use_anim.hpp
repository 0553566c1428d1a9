#pragma once
// What the two HUD mana-drop animations share: the flag "ManaIsUsing" follows the world.

#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class Component;
}

namespace game {

class character;

// The character tagged "Player", or an empty link with a log line naming `who`.
eng::Ref<character> findPlayerCharacter(const eng::Component& self, const char* who);
void setManaIsUsing(eng::Animator* animator, bool inUse);

}  // namespace game
