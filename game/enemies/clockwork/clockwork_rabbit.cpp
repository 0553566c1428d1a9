/*
 * Adds the energy ball, its own sounds and its own heart to the common enemy life cycle. Animation
 * events drive an attack: EnergyBall takes a container from the pool and lines it up with the
 * muzzle, while Attack wears the rabbit's health down. The overrides of onCreate, prepare and
 * onStart also call the base versions, which the life cycle depends on.
 */
#include "game/enemies/clockwork/clockwork_rabbit.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/clockwork/clockwork_rabbit_proyectile.hpp"
#include "game/enemies/clockwork/names.hpp"
#include "game/enemies/common/enemy_health.hpp"

namespace game {

std::string_view ClockworkRabbit::deathSound() const { return clockwork_names::kRabbitDeathSound; }

void ClockworkRabbit::registerEvents(eng::Animator& a) {
    a.registerEvent(clockwork_names::kEnergyBallEvent, *this, [this] { EnergyBall(); });
}

void ClockworkRabbit::onCreate() {
    EnemyBehaviour::onCreate();
    if (!myAudioSource) myAudioSource = gameObject().get<eng::AudioSource>();
    if (!ProyectileSpawner) ProyectileSpawner = gameObject().findChild(clockwork_names::kMuzzleName);
}

void ClockworkRabbit::prepare() {
    EnemyBehaviour::prepare();
    eng::World& w = world();
    // leaveHeal instantiates this same prefab, so the copies made here spare it the work in play.
    // A template that is not found skips the step.
    if (const eng::Template* heart = w.templates().find(clockwork_names::kHeartHealPrefab)) w.prewarm(*heart, kHeartsReady);
}

void ClockworkRabbit::onStart() {
    ProyectileTag = clockwork_names::kRabbitShotTag;  // into the tag's own room: a recycled rabbit keeps it
    EnemyBehaviour::onStart();
}

void ClockworkRabbit::appeared() {
    // The appearance voice comes from the rabbit's own source, which is why spawnSound is empty.
    if (eng::AudioSource* s = myAudioSource.get()) s->play();
}

void ClockworkRabbit::Attack() {
    if (EnemyHealth* h = health.get()) h->TakeDamage(kWear);
}

void ClockworkRabbit::EnergyBall() {
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return;
    eng::Object* container = pool->SpawnFromPool(ProyectileTag, gameObject().position(), {}, true);
    if (!container) return;
    // Without a muzzle the container stays where it was spawned, unturned at the rabbit's
    // position.
    if (const eng::Object* muzzle = ProyectileSpawner.get()) {
        container->setRotation(muzzle->rotation());
        container->setPosition(muzzle->position());
    }
    // Lets an aimed kick send the ball back at this rabbit; without a thrower it would fly off at
    // a random angle.
    if (auto* ball = container->getInChildren<ClockworkRabbitProyectile>()) ball->sourceTransform = &gameObject();
}

void ClockworkRabbit::leaveHeal(eng::Vec3 where) { world().instantiate(clockwork_names::kHeartHealPrefab, where); }

}  // namespace game
