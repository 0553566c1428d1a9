/*
 * Runs one pooled shot through launch, leftward flight, turning back and return to the pool.
 * OnObjectSpawn must run at each launch, because a reused ball still holds the position, rotation
 * and reflected flag of its last flight.
 */
#include "game/enemies/slimes/slime_ball.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void SlimeBall::onCreate() {
    if (!myAudioSource) myAudioSource = gameObject().get<eng::AudioSource>();
}

void SlimeBall::OnObjectSpawn() {
    if (eng::AudioSource* s = myAudioSource.get()) s->play();
    reflected = false;
    eng::Object& self = gameObject();
    eng::Object* container = self.parent();
    // Measured from the container: one at (5, 2) puts the ball at (3.42, 1.49).
    self.setPosition((container ? container->position() : self.position()) + kMouthOffset);
    self.setRotation({});
    sourceTransform = container;
}

void SlimeBall::update() { shots::flyLeft(gameObject(), speed * time().deltaTime()); }

void SlimeBall::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    // The launch point is the container, which stays where the slime stood when it spat.
    if (shots::turnBackAtThrower(gameObject(), o, sourceTransform.get(), world().random())) {
        // The contact that turns the ball back cannot also strike, as the strike is tested only in
        // the other branch.
        reflected = true;
    } else if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        eng::Object& self = gameObject();
        (self.parent() ? *self.parent() : self).setActive(false);
        reflected = false;
    }
}

}  // namespace game
