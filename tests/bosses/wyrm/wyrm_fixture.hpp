#pragma once
// The Wyrm's fight in miniature: the state object, a character tagged "Player", the scene's pool with
// the Wyrm's shots, the sound manager, and the real "Prefabs/Wyrm" under a boss container at the line.
// Frames are a fixed 60 per second; the random source is seeded per test.

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/player/character.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <cstdint>
#include <string>

namespace bosstest {

inline constexpr double kFrame = 1.0 / 60.0;

class WyrmFixture : public statetest::StateFixture {
protected:
    game::GameStats* stats = nullptr;
    eng::Object* player = nullptr;
    game::character* cha = nullptr;
    game::ObjectPooler* pooler = nullptr;
    eng::Object* bossContainer = nullptr;
    eng::Object* root = nullptr;  // the Wyrm's container
    game::BossWyrm* wyrm = nullptr;
    eng::Animator* anim = nullptr;
    game::EnemyHealth* health = nullptr;

    void SetUp() override;
    // Seeds the random source, then creates the Wyrm as the stage controller does.
    void spawnWyrm(uint64_t seed = 7);

    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // Frames until the Wyrm's animator plays `state`; false after `limitSeconds`.
    bool runUntilState(const std::string& state, double limitSeconds = 30);
    // Keeps the fight going for as long as a test watches it: no wear, no change of element.
    void holdStill();
};

}  // namespace bosstest
