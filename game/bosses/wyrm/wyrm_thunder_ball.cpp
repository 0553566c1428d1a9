/*
 * Steers a pooled ball through its rigidbody until it is kicked, then moves it by hand. Before the
 * kick fixedUpdate turns it toward the target and drives it along its own -x; afterwards it slides
 * along +x. Contacts set the Hit trigger, and the burst clip's Destroyed event hides the pooled
 * object.
 */
#include "game/bosses/wyrm/wyrm_thunder_ball.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"

#include <cmath>

namespace game {

void WyrmThunderBall::link() {
    if (!myAudioSource) myAudioSource = gameObject().get<eng::AudioSource>();
    if (!rb) rb = gameObject().get<eng::Rigidbody2D>();
    if (!BunnyTarget) BunnyTarget = world().findWithTag(tags::kPlayer);
    // Registering inside this branch keeps repeated link calls from binding the event twice.
    if (!anim) {
        anim = gameObject().get<eng::Animator>();
        if (anim) anim->registerEvent(wyrm_names::kDestroyedEvent, *this, [this] { Destroyed(); });
    }
}

void WyrmThunderBall::onCreate() { link(); }
void WyrmThunderBall::onStart() { link(); }

void WyrmThunderBall::OnObjectSpawn() {
    link();
    if (myAudioSource) myAudioSource->play();
    target = BunnyTarget;
    gameObject().setLocalPosition({});
    gameObject().setLocalRotation({});
    reflected = false;
}

void WyrmThunderBall::fixedUpdate() {
    if (reflected) {
        gameObject().translate(gameObject().right() * (kReflectedSpeed * time().fixedDeltaTime()));
        return;
    }
    if (!rb || !target) return;
    const eng::Vec2 at = rb->position();
    const eng::Vec3 goal = target->position();
    // Once past the character it steers no more and keeps its last velocity.
    if (at.x <= goal.x) return;
    eng::Vec2 d{goal.x - at.x, goal.y - at.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0) d = {d.x / length, d.y / length};
    const eng::Vec3 r = gameObject().right();
    // The cross product is 0 when the ball's -x points at the target and grows to 1 at a right
    // angle. With r = (1, 0) and d = (-0.6, -0.8) it is 0.8, a turn of 200 degrees per second.
    rb->setAngularVelocity((d.x * r.y - d.y * r.x) * rotateSpeed);
    rb->setVelocity({-r.x * speed, -r.y * speed});
}

void WyrmThunderBall::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::isKick(o)) {
        reflected = true;
        // From here fixedUpdate translates the ball, and velocities left on the body would keep
        // pushing and turning it.
        if (rb) {
            rb->setAngularVelocity(0);
            rb->setVelocity({0, 0});
        }
        if (shots::kickAims(o) && sourceTransform) {
            target = sourceTransform;
            // Needs no half turn, because a reflected ball flies along +x.
            shots::face(gameObject(), shots::angleTo(gameObject().position(), target->position()));
        } else {
            shots::face(gameObject(), static_cast<float>(world().random().range(kPlainKickMin, kPlainKickMax)));
        }
    } else if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        if (anim) anim->setTrigger(wyrm_names::kHitTrigger);
    } else if (!reflected && o.tag == tags::kPlayer) {
        if (anim) anim->setTrigger(wyrm_names::kHitTrigger);
    }
}

void WyrmThunderBall::Destroyed() {
    eng::Object& root = gameObject().parent() ? *gameObject().parent() : gameObject();
    root.setActive(false);
}

}  // namespace game
