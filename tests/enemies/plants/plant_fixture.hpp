#pragma once
// The Inner Jungle's plants as the level authors them: their templates registered, the pools of the
// seeds, leaves, drifting plants and heals filled, and a stand-in character far to the left.

#include "enemies/common/enemy_fixture.hpp"

#include <vector>

namespace planttest {

class PlantFixture : public enemytest::EnemyFixture {
protected:
    eng::Object* player = nullptr;

    void SetUp() override;
    // The pools a test fills; the default is every pool the plants use.
    virtual std::vector<game::ObjectPooler::pool> pools();
};

// The turn about the screen axis in degrees, brought into [0, 360).
float turnOf(const eng::Object& o);
// How far apart two turns are, the short way round.
float turnGap(float a, float b);

}  // namespace planttest
