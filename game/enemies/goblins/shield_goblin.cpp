#include "game/enemies/goblins/shield_goblin.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/names.hpp"
#include "game/core/tags.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

EnemyTimings ShieldGoblin::timings() const {
    EnemyTimings t;
    t.appearMin = 0.1f;
    t.appearMax = 1.0f;
    return t;
}

std::string_view ShieldGoblin::spawnSound() const { return goblin_names::kGoblinSpawnSound; }
std::string_view ShieldGoblin::deathSound() const { return goblin_names::kGoblinDeathSound; }
std::string_view ShieldGoblin::deathTrigger() const { return goblin_names::kDespawnTrigger; }

void ShieldGoblin::onStart() {
    if (eng::CircleCollider2D* authored = MyCircleCollider2D.get()) authored->setEnabled(false);
    MyCircleCollider2D = gameObject().get<eng::CircleCollider2D>();
    EnemyBehaviour::onStart();
}

void ShieldGoblin::appeared() {
    invoke(kColliderDelay, [this] { EnableCollider(); });
    invoke(kWearEvery, [this] { LoseHealth(); });
}

// Every frame of its death schedules another flip: from 0.5 s into the death the collider blinks once
// a frame until Over takes the bearer away, and the calls still pending then go with it.
void ShieldGoblin::dying() { invoke(kColliderDelay, [this] { EnableCollider(); }); }

void ShieldGoblin::LoseHealth() {
    if (EnemyHealth* h = health.get()) h->TakeDamage(kWear);
    invoke(kWearEvery, [this] { LoseHealth(); });
}

void ShieldGoblin::EnableCollider() {
    if (eng::CircleCollider2D* c = MyCircleCollider2D.get()) c->setEnabled(!c->enabled());
}

void ShieldGoblin::onCollisionEnter(const eng::Collision& collision) {
    const eng::Object* other = collision.gameObject;
    if (!other || other->tag != tags::kCharacterProyectile) return;
    AudioManager::PlayIn(world(), goblin_names::kGoblinShieldHitSound);
    if (EnemyHealth* h = health.get()) h->health -= kShieldBlow;
}

}  // namespace game
