/*
 * Fits the goblin archer into the common life cycle: its clip's events loose a pooled arrow and
 * wear the archer down, and the shared death test ends it.
 */
#include "game/enemies/goblins/archer_goblin.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"

namespace game {

EnemyTimings ArcherGoblin::timings() const {
    EnemyTimings t;
    // Just the appearance delay differs; the attack ranges keep their defaults.
    t.appearMin = 0.1f;
    t.appearMax = 1.0f;
    return t;
}

std::string_view ArcherGoblin::spawnSound() const { return goblin_names::kGoblinSpawnSound; }
std::string_view ArcherGoblin::deathSound() const { return goblin_names::kGoblinDeathSound; }

void ArcherGoblin::registerEvents(eng::Animator& a) {
    a.registerEvent(goblin_names::kArrowEvent, *this, [this] { Arrow(); });
}

// Health goes 9, 6, 3, 0, and the shared update then finds it spent. TakeDamage leaves Hit alone,
// so wear by itself counts no kill and opens no heal window.
void ArcherGoblin::Attack() {
    if (EnemyHealth* h = health.get()) h->TakeDamage(kWear);
}

void ArcherGoblin::Arrow() {
    if (ObjectPooler* pool = myObjectPooler.get())
        pool->SpawnFromPool(arrowTag, gameObject().position() + kBowOffset, {}, true);
    AudioManager::PlayIn(world(), goblin_names::kGoblinHitSound);
}

}  // namespace game
