/*
 * Runs a chain of single waits: onStart begins the first, and after each spawn nothing is
 * scheduled until StartEnemyTimer is called. Once spawnHouse is set, update stops the sequences
 * every frame, so a wait begun later is cut off too.
 */
#include "game/spawning/hand_eye_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {
constexpr int kEyeAbove = 74;  // a draw from 0 to 99 above this brings an eye
}

void HandEyeSpawner::link() {
    HandEnemyTag = "MageHand";
    EyeEnemyTag = "MageEye";
    myObjectPooler = ObjectPooler::Instance;
}

void HandEyeSpawner::onCreate() { link(); }

void HandEyeSpawner::onStart() {
    link();
    startSequence(SpawnAfter(kFirstDelay));
}

void HandEyeSpawner::update() {
    const GameStats* stats = GameStats::stats.get();
    if (stats && stats->spawnHouse) stopAllSequences();
}

void HandEyeSpawner::StartEnemyTimer() {
    SpawnTime = world().random().range(kMinDelay, kMaxDelay);
    startSequence(SpawnAfter(SpawnTime));
}

eng::Sequence HandEyeSpawner::SpawnAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    spawn();
}

void HandEyeSpawner::spawn() {
    ObjectPooler* pool = myObjectPooler.get();
    // Without a pool nothing comes out that could ask for the next wait.
    if (!pool) return;
    // Draws 75 to 99 bring an eye, 25 of 100; 74 still brings a hand.
    const bool eye = world().random().range(0, 99) > kEyeAbove;
    pool->SpawnFromPool(eye ? EyeEnemyTag : HandEnemyTag, gameObject().position(), gameObject().rotation());
}

}  // namespace game
