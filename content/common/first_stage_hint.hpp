#pragma once
// The first stage's hint over the HUD: how the two powers and the two bars pair up, said once.

namespace game {
class StageHint;
}

namespace content {

struct LevelHud;

// Its `cha` is left for the builder to give once the character exists.
game::StageHint& addFirstStageHint(const LevelHud& hud);

}  // namespace content
