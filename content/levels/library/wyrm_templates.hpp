#pragma once
// The Wyrm, the Library's boss, and its two pooled shots, registered as "Prefabs/Wyrm",
// "Prefabs/BossFireBall" and "Prefabs/BossElectricBall".

namespace eng {
class Templates;
}

namespace content {

inline constexpr const char* kWyrmPrefab = "Prefabs/Wyrm";

void registerWyrmTemplates(eng::Templates& templates);

}  // namespace content
