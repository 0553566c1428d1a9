/*
 * Steers a pooled shot at its target by turning its body, until it has drawn level with it or a
 * kick takes over. Each hand-out puts the ball back on its container and clears the two flags that
 * rule its life: reflected picks the way update moves it, and ObjectHit lets a single burst
 * through. The burst's clip then calls Destroyed, which gives the container back.
 */
#include "game/enemies/books/electric_ball.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void ElectricBall::onCreate() {
    myAudioSource = gameObject().get<eng::AudioSource>();
    rb = gameObject().get<eng::Rigidbody2D>();
    anim = gameObject().get<eng::Animator>();
    Bunnytarget = world().findWithTag(tags::kPlayer);
    if (eng::Animator* a = anim.get()) {
        a->registerEvent("Hit", *this, [this] { Hit(); });
        a->registerEvent("Destroyed", *this, [this] { Destroyed(); });
    }
}

void ElectricBall::OnObjectSpawn() {
    if (eng::AudioSource* s = myAudioSource.get()) s->play();
    reflected = false;
    ObjectHit = false;
    // The pool fills before a scene's character may be active; look again until it is found.
    if (!Bunnytarget) Bunnytarget = world().findWithTag(tags::kPlayer);
    // Undoes a kick of the last flight, which may have left the book as the target.
    target = Bunnytarget;
    if (eng::CircleCollider2D* c = myCircleCollider2D.get()) c->setEnabled(true);
    eng::Object& self = gameObject();
    if (eng::Object* container = self.parent()) {
        self.setPosition(container->position());
        self.setRotation(container->rotation());
    }
}

void ElectricBall::update() {
    eng::Object& self = gameObject();
    if (reflected) {
        self.translate(self.right() * (kReflectedSpeed * time().deltaTime()));
        return;
    }
    eng::Object* to = target.get();
    // With the target at x 2, a ball at x 5 still steers; from x 2 leftwards steer is no longer
    // called.
    if (to && self.position().x > to->position().x) steer(*to);
}

void ElectricBall::steer(const eng::Object& to) {
    eng::Rigidbody2D* body = rb.get();
    if (!body) return;
    const eng::Vec2 d = (to.position().xy() - body->position()).normalized();
    const eng::Vec2 r = gameObject().right().xy();
    // The cross product of the two directions: unturned, r is (1, 0), so a target up and to the
    // left at d (-0.6, 0.8) gives -0.8, a clockwise turn of 80 that lifts the leftward flight. It
    // is 0 when the ball heads straight at its target.
    body->setAngularVelocity((d.x * r.y - d.y * r.x) * rotateSpeed);
    body->setVelocity(-r * speed);
}

void ElectricBall::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    eng::Object& self = gameObject();
    if (shots::isKick(o)) {
        reflected = true;
        // From here update moves the ball by translate, so what is left of the steering must not
        // push or turn it as well.
        if (eng::Rigidbody2D* body = rb.get()) {
            body->setAngularVelocity(0);
            body->setVelocity({});
        }
        if (shots::kickAims(o)) {
            if (sourceTransform) target = sourceTransform;
            if (eng::Object* to = target.get()) shots::face(self, shots::angleTo(self.position(), to->position()));
        } else {
            shots::face(self, static_cast<float>(world().random().range(-40, 39)));
        }
    }
    // ObjectHit is asked before strikeEnemy, so a ball already bursting deals no second blow.
    if (reflected && !ObjectHit && shots::strikeEnemy(o, kReflectedDamage)) {
        Hit();
        ObjectHit = true;
    }
    if ((o.tag == tags::kPlayer || o.tag == tags::kRift) && !ObjectHit) {
        Hit();
        ObjectHit = true;
    }
}

void ElectricBall::Hit() {
    eng::log::info("electriic ball hit");
    if (eng::Animator* a = anim.get()) a->setTrigger("Hit");
    if (eng::CircleCollider2D* c = myCircleCollider2D.get()) c->setEnabled(false);
}

void ElectricBall::Destroyed() {
    // The container is what the pool handed out; a ball without one switches itself off.
    eng::Object& self = gameObject();
    (self.parent() ? *self.parent() : self).setActive(false);
}

}  // namespace game
