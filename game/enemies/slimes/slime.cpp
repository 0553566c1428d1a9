/*
 * The common enemy life cycle asks this class for its sounds and event bindings, and the clips'
 * events then drive the rest. The clip sets the timing of launch and wear, and nothing here counts
 * attacks.
 */
#include "game/enemies/slimes/slime.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/slimes/names.hpp"

namespace game {

std::string_view Slime::spawnSound() const { return slime_names::kPreSpawnSound; }
std::string_view Slime::deathSound() const { return slime_names::kDeathSound; }

void Slime::registerEvents(eng::Animator& a) {
    a.registerEvent(slime_names::kSlimeBallEvent, *this, [this] { SlimeBall(); });
    a.registerEvent(slime_names::kSpawnSoundEvent, *this, [this] { PLaySpawnSound(); });
    a.registerEvent(slime_names::kDeathSoundEvent, *this, [this] { PLayDeathSound(); });
}

void Slime::Attack() {
    // Wear goes through the shared health, so it adds up with damage from elsewhere.
    if (EnemyHealth* h = health.get()) h->TakeDamage(static_cast<float>(slimeSelfDamage));
}

void Slime::SlimeBall() {
    // The slime's own position goes to the pool; the ball adds its mouth offset itself.
    if (ObjectPooler* pool = myObjectPooler.get()) pool->SpawnFromPool(slimeBallTag, gameObject().position(), {}, true);
}

void Slime::PLaySpawnSound() { AudioManager::PlayIn(world(), slime_names::kSpawnSound); }
void Slime::PLayDeathSound() { AudioManager::PlayIn(world(), slime_names::kDeathSound); }

}  // namespace game
