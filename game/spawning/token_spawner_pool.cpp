/*
 * Runs one coroutine twice, once for each side of the spawner, with a shared spawnCoins flag.
 * Whichever loop sees the boss dead or the house due clears the flag, and both end when they next
 * test it.
 */
#include "game/spawning/token_spawner_pool.hpp"

#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void TokenSpawnerPool::onStart() {
    spawnCoins = true;
    myObjectpooler = ObjectPooler::Instance;
    startSequence(SpawnGroups(1));
    startSequence(SpawnGroups(-1));
}

eng::Sequence TokenSpawnerPool::SpawnGroups(float side) {
    // Tested before the wait, so a loop that is waiting when the other clears the flag can still
    // hand out one more group.
    while (spawnCoins) {
        co_await eng::WaitSeconds{static_cast<float>(world().random().range(5, 6))};
        if (ObjectPooler* pool = myObjectpooler.get())
            if (eng::Object* group = pool->SpawnFromPool(CoinGroupTag, gameObject().position(), {}))
                group->translate({0, side * world().random().range(2.0f, 8.0f), 0});
        const GameStats* stats = GameStats::stats.get();
        if (stats && (stats->bossDead || stats->spawnHouse)) spawnCoins = false;
    }
}

}  // namespace game
