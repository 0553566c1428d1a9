/*
 * Moves a pooled plant sideways on a countdown and reacts to its health reaching zero.
 * OnObjectSpawn restores the countdown, health, collider and animator that the previous trip may
 * have changed, and update then moves, checks health and counts down, in that order. References
 * are looked up once in onCreate, so that must run before the first hand-out.
 */
#include "game/enemies/plants/gyratory_plant.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/audio_manager.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/names.hpp"
#include "game/enemies/plants/names.hpp"

namespace game {

void GyratoryPlant::onCreate() {
    myAnimator = gameObject().getInChildren<eng::Animator>(true);
    myBoxCollider2D = gameObject().get<eng::BoxCollider2D>();
    myEnemyHealth = gameObject().get<EnemyHealth>();
    // Replaces whatever value was authored in the field: the constant decides the length of a
    // trip.
    MaxDeactivateTime = kLifetime;
    if (eng::Animator* a = myAnimator.get())
        a->registerEvent(plant_names::kPlantBiteEvent, *this, [this] { SFXPLantBite(); });
}

// A plant struck down in an earlier trip would come back dead and untouchable: each trip starts whole.
void GyratoryPlant::OnObjectSpawn() {
    deactivateTime = MaxDeactivateTime;
    if (EnemyHealth* h = myEnemyHealth.get()) {
        h->health = h->maxHealth;
        h->Hit = false;
    }
    if (eng::BoxCollider2D* box = myBoxCollider2D.get()) box->setEnabled(true);
    if (eng::Animator* a = myAnimator.get()) a->startOver();
}

void GyratoryPlant::update() {
    eng::Object& self = gameObject();
    const float dt = time().deltaTime();
    self.translate({speed * dt, 0, 0});
    const EnemyHealth* h = myEnemyHealth.get();
    // Death changes only the picture and the collider. Movement and countdown carry on below, so a
    // dead plant still goes back when its time is up, not when it dies.
    if (h && h->health <= 0) {
        if (eng::Animator* a = myAnimator.get()) a->setTrigger(enemy_names::kDieTrigger);
        if (eng::BoxCollider2D* box = myBoxCollider2D.get()) box->setEnabled(false);
    }
    // The test comes before the subtraction, so the plant leaves one frame after the countdown
    // drops below zero: 0.01 less a 0.02 s frame gives -0.01, and the next frame switches it off.
    if (deactivateTime < 0)
        self.setActive(false);
    else
        deactivateTime -= dt;
}

void GyratoryPlant::SFXPLantBite() { AudioManager::PlayIn(world(), plant_names::kPlantBiteSound); }

}  // namespace game
