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
#include <memory>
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
    // Steps `seconds` of frames and counts how often the sound was started in them (a restart of a
    // sound still playing counts too).
    int playsDuring(const std::string& sound, double seconds);
    // Active objects tagged `tag`.
    size_t activeWithTag(const std::string& tag) const;

    // A copy of "Prefabs/<name>", after its first frame.
    eng::Object& spawn(const std::string& name, eng::Vec3 where);
    // Game times at which the animator below `o` fires `event`, collected from now on.
    std::vector<double>& recordEvent(eng::Object& o, const std::string& event);
    // Pooled copies of a tag that are out.
    size_t out(const std::string& tag) const;
    // Frames until `done` holds; false after `limitSeconds`.
    template <class Pred>
    bool runUntil(Pred done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds / kFrame); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    double now() const { return world->clock().time(); }

private:
    std::vector<std::unique_ptr<std::vector<double>>> records_;
};

}  // namespace enemytest
