#include "game/enemies/plants/peashooter.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"
#include "game/enemies/plants/names.hpp"

namespace game {

void peashooter::link() {
    if (!BunnyTarget) BunnyTarget = world().findWithTag(tags::kPlayer);
    if (!myCollider2D) myCollider2D = gameObject().get<eng::Collider>();
    if (!myAnimator) myAnimator = gameObject().get<eng::Animator>();
    maxDeactivateTime = kLifetime;
}

void peashooter::onCreate() {
    link();
    if (eng::Animator* a = myAnimator.get())
        a->registerEvent(plant_names::kDestroyPoisonEvent, *this, [this] { DestroyPoison(); });
}

void peashooter::onStart() { link(); }

void peashooter::OnObjectSpawn() {
    link();
    if (eng::Collider* c = myCollider2D.get()) c->setEnabled(true);
    target = BunnyTarget;
    if (eng::Animator* a = myAnimator.get()) a->play(plant_names::kSeedIdleState);
    reflected = false;
    deactivateTime = maxDeactivateTime;
    gameObject().setLocalPosition({});
    if (const eng::Object* t = target.get()) aimAt(*t);
}

// It flies along its own -x, so its back faces what it is aimed at.
void peashooter::aimAt(const eng::Object& at) {
    angle = shots::angleTo(gameObject().position(), at.position());
    shots::face(gameObject(), angle - 180);
}

void peashooter::DestroyPoison() {
    eng::Object& self = gameObject();
    (self.parent() ? *self.parent() : self).setActive(false);
}

void peashooter::update() {
    const float dt = time().deltaTime();
    if (deactivateTime < 0) {
        DestroyPoison();
        return;
    }
    deactivateTime -= dt;
    shots::flyLeft(gameObject(), kSpeed * dt);
}

// The collider goes off with the burst, so that a burst seed touches nothing more on its way out.
void peashooter::burst() {
    if (eng::Animator* a = myAnimator.get()) a->setTrigger(plant_names::kDestroyTrigger);
    if (eng::Collider* c = myCollider2D.get()) c->setEnabled(false);
}

void peashooter::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (o.tag == tags::kRift || o.tag == tags::kPlayer) {
        burst();
    } else if (shots::isKick(o)) {
        reflected = true;
        // A plant destroyed meanwhile reads as gone: the seed is turned away at random instead.
        const eng::Object* plant = sourceTransform.get();
        if (shots::kickAims(o) && plant) target = sourceTransform;
        shots::turnBackAtThrower(gameObject(), o, plant, world().random());
    } else if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        burst();
    }
}

}  // namespace game
