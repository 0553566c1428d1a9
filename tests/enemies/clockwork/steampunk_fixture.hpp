#pragma once
// The Steampunk Portal Room's enemies as the level authors them: their templates registered (with the
// Final Battle's mage missile and the pickups), the pools of their shots, the bombs, the mage's eyes
// and hands and the heals filled, a stand-in character far to the left, and both spawner places.

#include "enemies/common/enemy_fixture.hpp"

namespace game {
class EnemySpawner;
}

namespace steampunktest {

class SteampunkFixture : public enemytest::EnemyFixture {
protected:
    eng::Object* player = nullptr;
    game::EnemySpawner* spawnerUp = nullptr;
    game::EnemySpawner* spawnerDown = nullptr;

    void SetUp() override;
    // The first active copy of a pooled shot's container, or nullptr.
    eng::Object* firstOut(const std::string& tag);
    // Hands out a pooled copy as a spawner would, and lets a frame pass.
    eng::Object& handOut(const std::string& tag, eng::Vec3 where);
};

// The turn about the screen axis in degrees, brought into [0, 360).
float turnOf(const eng::Object& o);

}  // namespace steampunktest
