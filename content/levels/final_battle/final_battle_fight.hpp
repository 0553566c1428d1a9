#pragma once
// The Final Battle's two bosses as they stand in the scene: the blue mage with its mask, seven hands
// (four drifting, three following) each in its portal; "Head shadow" with its bar, laser and shield,
// waiting; the fight's two spawners of hand groups and the shadow token spawner, inactive until the
// Shadow Mage fights. The rig rides with the camera when given one.
//
// Needs the templates of final_battle_templates.hpp and a scene pool holding finalBattlePools().

#include <array>
#include <vector>

namespace eng {
class CanvasGroup;
class Object;
class World;
}  // namespace eng

namespace game {
class BlueHandFollow;
class BlueHandRandom;
class BlueMage;
class EnemyHealth;
class EnemySpawner;
class ShadowMage;
class ShadowShield;
class SpawnHand;
}  // namespace game

namespace content::final_battle {

inline constexpr float kBlueMageHealth = 220;
inline constexpr float kShadowMageHealth = 120;

struct FightSetUp {
    eng::Object* camera = nullptr;          // the rig follows it along x
    eng::CanvasGroup* fadeToWhite = nullptr;  // the ending's white overlay
    // The scene's spawner places, when it has them (they ride with the camera 4 units right of its
    // centre); otherwise the rig makes its own there.
    eng::Object* spawnerUp = nullptr;
    eng::Object* spawnerDown = nullptr;
};

struct FinalBattleFight {
    eng::Object* root = nullptr;
    game::BlueMage* blueMage = nullptr;
    game::EnemyHealth* blueHealth = nullptr;
    eng::Object* blueMask = nullptr;
    std::vector<game::BlueHandRandom*> drifting;
    std::vector<game::BlueHandFollow*> following;
    std::array<game::SpawnHand*, 7> portals{};
    game::ShadowMage* shadowMage = nullptr;
    game::EnemyHealth* shadowHealth = nullptr;
    game::ShadowShield* shield = nullptr;
    eng::Object* laser = nullptr;
    eng::Object* healthBar = nullptr;
    game::EnemySpawner* spawnerUp = nullptr;
    game::EnemySpawner* spawnerDown = nullptr;
    eng::Object* tokenSpawner = nullptr;
};

FinalBattleFight buildFinalBattleFight(eng::World& world, const FightSetUp& setUp);

}  // namespace content::final_battle
