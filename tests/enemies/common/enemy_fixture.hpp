#pragma once
// A stage in miniature for enemies, their shots, spawners and pickups: the state object, physics,
// animation, the scene's sounds and an object pool, with a seeded random source, stepped at a fixed
// 60 frames per second.

#include "engine/physics/physics_system.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace enemytest {

inline constexpr double kFrame = 1.0 / 60.0;

class EnemyFixture : public statetest::StateFixture {
protected:
    game::GameStats* stats = nullptr;
    eng::PhysicsSystem* physics = nullptr;
    game::AudioManager* audio = nullptr;
    game::ObjectPooler* pooler = nullptr;

    void SetUp() override;

    // The scene's pool with these entries, filled in the frame that follows.
    game::ObjectPooler& makePool(std::vector<game::ObjectPooler::pool> pools);
    static game::ObjectPooler::pool poolOf(std::string tag, const eng::Template& t, int size, bool container = false);

    // A trigger box at `where`, meeting everything.
    eng::Object& box(const std::string& name, const std::string& tag, eng::Vec3 where, eng::Vec2 size = {1, 1});
    // An enemy body with a health component (and its "Canvas/Slider" bar).
    eng::Object& enemyBody(eng::Vec3 where, float maxHealth = 100);
    // The kick's hit area at `where`.
    eng::Object& kick(eng::Vec3 where, bool reflect);

    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    bool playing(const std::string& sound) const;
    // Active objects tagged `tag`.
    size_t activeWithTag(const std::string& tag) const;
};

}  // namespace enemytest
