#pragma once
// Hands out single enemies from the pool: a steady stream at random heights around the spawner and
// bursts of three at its own height (turned over when it serves the mirrored world). Levels 4 and 5
// bring their own enemies whatever the authored tags; in the boss stage it switches itself off.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace game {

class ObjectPooler;

class SimpleEnemySpawner : public eng::Component {
public:
    float respawnTime = 1;
    std::string EnemyRandomTag;
    std::string EnemyStaticTag;
    bool spawnRandomEnemies = false;
    bool spawnSimpleEnemies = false;
    bool DarkSide = false;
    eng::Ref<ObjectPooler> myObjectPooler;

    static constexpr float kBurstGap = 1.3f;
    static constexpr int kBurstSize = 3;

    void onStart() override;

private:
    eng::Sequence SimpleEnemyWave();
    eng::Sequence SimpleEnemyWaveStatic();
    void spawnStreamEnemy();
    bool spawnBurstEnemy();
};

}  // namespace game
