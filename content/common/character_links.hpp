#pragma once
// What the character shows and plays beyond its body, linked to its authored fields: the camera's
// ripple at each rift passage, the rune shield with its break sound, the cloud that hangs about it
// while poisoned, the phoenix feather's flare on the HUD, the mana points on the bars and the drops'
// charge animators.

namespace eng {
class Object;
}

namespace game {
class character;
class ManaHandle;
}  // namespace game

namespace content {

struct LevelHud;

void addCharacterLinks(game::character& cha, eng::Object& cameraObject, const LevelHud& hud, game::ManaHandle& mana);

}  // namespace content
