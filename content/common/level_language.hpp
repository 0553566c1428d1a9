#pragma once
// The level scenes' language table over the HUD's fixed labels (the pause menu and the death screen).

namespace eng {
class World;
}

namespace content {

struct LevelHud;

void addLevelLanguage(eng::World& world, const LevelHud& hud);

}  // namespace content
