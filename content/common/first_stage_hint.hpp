#pragma once
// The first stage's hint over the HUD: how the two powers and the two bars pair up, said once.

namespace content {

struct LevelHud;

void addFirstStageHint(const LevelHud& hud);

}  // namespace content
