/*
 * Aims the plant at the character every frame and turns the calls of its attack clip into seeds
 * and wear. The base class drives the rest, so the overrides of onCreate, onStart and update each
 * pass on to it. Seeds come from the shared pool and are told which plant spat them, which is what
 * a kicked seed needs to fly back.
 */
#include "game/enemies/plants/shooter_plant.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/shot_contacts.hpp"
#include "game/enemies/plants/names.hpp"
#include "game/enemies/plants/peashooter.hpp"

namespace game {

std::string_view ShooterPlant::spawnSound() const { return plant_names::kPlantSpawnSound; }
std::string_view ShooterPlant::deathSound() const { return plant_names::kPlantDeathSound; }

void ShooterPlant::registerEvents(eng::Animator& a) {
    a.registerEvent(plant_names::kPeashooterEvent, *this, [this] { Peashooter(); });
}

void ShooterPlant::onCreate() {
    EnemyBehaviour::onCreate();
    if (!ShootingPoint) ShootingPoint = gameObject().findChild(std::string(plant_names::kShootingPointName));
    canvas_ = gameObject().findChild(std::string(plant_names::kCanvasName));
    // Taken before the plant first turns; faceTarget adds it to the plant's position every frame
    // to place the bar.
    if (const eng::Object* bar = canvas_.get()) barOffset_ = bar->localPosition();
}

void ShooterPlant::onStart() {
    PoisonProyectileTag = std::string(plant_names::kPoisonTag);
    target = world().findWithTag(tags::kPlayer);
    EnemyBehaviour::onStart();
}

void ShooterPlant::update() {
    faceTarget();
    EnemyBehaviour::update();
}

// Its seeds leave along its own -x, so it turns its back half a turn from the character.
void ShooterPlant::faceTarget() {
    eng::Object& self = gameObject();
    // With the character straight to the left the angle is 180, which gives 360: no visible turn,
    // as the mouth is on the left already.
    if (const eng::Object* t = target.get()) shots::face(self, 180 + shots::angleTo(self.position(), t->position()));
    if (eng::Object* bar = canvas_.get()) {
        bar->setRotation({});
        bar->setPosition(self.position() + barOffset_);  // over the plant, not swung round with it
    }
}

void ShooterPlant::Attack() {
    // Wear is ordinary damage, not a count of attacks: 30 falls to 20, 10 and 0 over three
    // attacks, and a plant that has already lost 10 to something else has only two left.
    if (EnemyHealth* h = health.get()) h->TakeDamage(kWear);
}

void ShooterPlant::Peashooter() {
    const eng::Object* mouth = ShootingPoint.get();
    const eng::Vec3 at = mouth ? mouth->position() : gameObject().position();
    // The pool hands out the container, so the seed's component is looked for among its children.
    // The thrower is set at every shot because a reused seed may still name another plant.
    if (ObjectPooler* pool = myObjectPooler.get())
        if (eng::Object* seed = pool->SpawnFromPool(PoisonProyectileTag, at, {}, true))
            if (auto* flight = seed->getInChildren<peashooter>()) flight->sourceTransform = &gameObject();
    AudioManager::PlayIn(world(), plant_names::kPlantShootSound);
}

}  // namespace game
