/*
 * Feeds a stage with pooled enemies through two coroutines, which onStart starts after it has
 * settled their tags, each behind its own authored flag. Both wait first and spawn afterwards, and
 * both resolve the pool reference at each spawn, so a missing pool costs that spawn and not the
 * loop. The burst loop ends by itself when its tag is empty.
 */
#include "game/spawning/simple_enemy_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/stages.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

constexpr int kJungleLevel = 4;
constexpr int kSteampunkLevel = 5;
constexpr int kStreamLow = -8, kStreamHigh = 7;  // whole units around the spawner

}  // namespace

void SimpleEnemySpawner::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    const GameStats* stats = GameStats::stats.get();
    // Without a GameStats the spawner acts as on level 1, which keeps the authored tags.
    const int level = stats ? stats->LevelIndicator : 1;
    if (level == kSteampunkLevel) {
        EnemyRandomTag = "ClockworkBombs";
        // An empty static tag ends the burst loop at its first enemy, so this level gets no
        // bursts.
        EnemyStaticTag.clear();
    } else if (level == kJungleLevel) {
        EnemyRandomTag = "GyratoryPlant";
        EnemyStaticTag = "BitePlant";
    }
    // Tested before the sequences start, so that a boss stage gets neither of them.
    if (stats && stages::isBossStage(stats->LevelCount)) {
        gameObject().setActive(false);
        return;
    }
    if (spawnRandomEnemies) startSequence(SimpleEnemyWave());
    if (spawnSimpleEnemies) startSequence(SimpleEnemyWaveStatic());
}

eng::Sequence SimpleEnemySpawner::SimpleEnemyWave() {
    for (;;) {
        co_await eng::WaitSeconds{respawnTime};
        spawnStreamEnemy();
    }
}

eng::Sequence SimpleEnemySpawner::SimpleEnemyWaveStatic() {
    for (;;) {
        co_await eng::WaitSeconds{static_cast<float>(world().random().range(4, 5))};
        // The gap is skipped before the first enemy, so three enemies span two gaps, 2.6 s, and
        // the long wait then starts afresh.
        for (int i = 0; i < kBurstSize; ++i) {
            if (i > 0) co_await eng::WaitSeconds{kBurstGap};
            if (!spawnBurstEnemy()) co_return;
        }
    }
}

void SimpleEnemySpawner::spawnStreamEnemy() {
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return;
    const eng::Vec3 at = gameObject().position();
    // The height is drawn after the spawn succeeds: with the spawner at y 2 the enemy ends up
    // between -6 and 9, at z 0.
    if (eng::Object* e = pool->SpawnFromPool(EnemyRandomTag, at, {}))
        e->setPosition({at.x, at.y + static_cast<float>(world().random().range(kStreamLow, kStreamHigh)), 0});
}

// False means there is no tag and ends the caller's loop. A missing pool, or one that hands out
// nothing, still gives true, so later bursts are tried.
bool SimpleEnemySpawner::spawnBurstEnemy() {
    if (EnemyStaticTag.empty()) return false;
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return true;
    const eng::Vec3 at = gameObject().position();
    if (eng::Object* e = pool->SpawnFromPool(EnemyStaticTag, at, {})) {
        e->setPosition({at.x, at.y, 0});
        if (DarkSide) e->setRotation(e->rotation() * eng::Quat::euler(0, 0, 180));
    }
    return true;
}

}  // namespace game
