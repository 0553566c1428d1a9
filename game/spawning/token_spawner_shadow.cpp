/*
 * Keeps two token coroutines running, one drawing heights 2 to 8 above the spawner and the other 2
 * to 8 below it. Every frame update looks for the boss's death and clears the flag they share,
 * which ends each loop at its next test.
 */
#include "game/spawning/token_spawner_shadow.hpp"

#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void TokenSpawnerShadow::onStart() {
    SpawnTokens = true;
    // Replaces any authored tag.
    TokenTag = "ShadowToken";
    myObjectPooler = ObjectPooler::Instance;
    startSequence(SpawnShadowTokens(2, 8));
    startSequence(SpawnShadowTokens(-8, -2));
}

void TokenSpawnerShadow::update() {
    const GameStats* stats = GameStats::stats.get();
    if (stats && stats->bossDead) SpawnTokens = false;
}

eng::Sequence TokenSpawnerShadow::SpawnShadowTokens(float low, float high) {
    // A loop that is already waiting when the flag falls can still spawn one last token.
    while (SpawnTokens) {
        co_await eng::WaitSeconds{static_cast<float>(world().random().range(10, 11))};
        if (ObjectPooler* pool = myObjectPooler.get())
            pool->SpawnFromPool(TokenTag, gameObject().position() + eng::Vec3{0, world().random().range(low, high), 0},
                                {});
    }
}

}  // namespace game
