/*
 * Turns a turret ball and fires its bursts as a timed sequence. GriffinBallsMovement calls Attack
 * when the ball reaches a station, and the sequence hands control back through stationDone.
 */
#include "game/bosses/griffin/griffin_ball.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/griffin/griffin_balls_movement.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void GriffinBall::onStart() {
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
}

void GriffinBall::LookAtCharacter(eng::Vec2 target) {
    eng::Object& self = gameObject();
    shots::face(self, 180 + shots::angleTo(self.position(), {target.x, target.y, 0}));
}

void GriffinBall::Attack(int numOfattacks) {
    canMove = false;
    isAttacking = true;
    startSequence(attackTime(numOfattacks));
}

// A burst of two fires at 0 and 0.5 s and ends at 1 s; a single shot ends at 0.5 s.
eng::Sequence GriffinBall::attackTime(int numOfattacks) {
    for (int i = 0; i < numOfattacks; ++i) {
        if (i > 0) co_await eng::WaitSeconds{kShotGap};
        fire();
    }
    co_await eng::WaitSeconds{kShotGap};
    isAttacking = false;
    canMove = true;
    if (GriffinBallsMovement* mover = myMovement.get()) mover->stationDone(ballId);
}

void GriffinBall::fire() {
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return;
    eng::Object& self = gameObject();
    if (eng::Object* shot = pool->SpawnFromPool(ProyectileTag, self.position(), {}, true)) {
        // The hand-out lines the shot up with its container, so turning the container afterwards
        // turns the shot with it.
        shot->setRotation(self.rotation());
        shot->setPosition(self.position());
    }
}

}  // namespace game
