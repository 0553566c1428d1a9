#pragma once
// The Final Battle's fight as the scene holds it: the state object, a character tagged "Player" that
// stays where a test puts it, the sound manager, the scene's pool with the fight's entries, the real
// rig of both mages, and an empty "Credits" to load. Frames are a fixed 60 per second; the random
// source is seeded per test.

#include "content/levels/final_battle/final_battle_fight.hpp"
#include "engine/core/object.hpp"
#include "game/core/object_pooler.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <cstdint>
#include <vector>

namespace eng {
class CanvasGroup;
class RenderBackend;
}

namespace finaltest {

inline constexpr double kFrame = 1.0 / 60.0;

class FinalBattleFixture : public statetest::StateFixture {
protected:
    game::GameStats* stats = nullptr;
    eng::Object* player = nullptr;
    game::character* cha = nullptr;
    game::ObjectPooler* pooler = nullptr;
    eng::CanvasGroup* white = nullptr;
    content::final_battle::FinalBattleFight fight;

    void SetUp() override { build(); }
    // withMissiles false: the scene's pool has no "MageMissle" entry. drawOn: the fight is drawn there.
    void build(uint64_t seed = 11, bool withMissiles = true, eng::RenderBackend* drawOn = nullptr);

    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    double now() const;

    // Straight into the second phase: the blue mage's end calls the Shadow Mage's start; runs until
    // its bar is full and it fights.
    void startShadowPhase();
    // Holds the fight's spawners still, so only what a test makes attacks.
    void quietSpawners();
    // An object that touches what it is moved onto: tagged `tag`, on `layer`, a small trigger.
    eng::Object& toucher(const char* name, const char* tag, int layer, eng::Vec3 at);
    std::vector<eng::Object*> activeMissiles() const;  // the blue hands' missiles out now
};

}  // namespace finaltest
