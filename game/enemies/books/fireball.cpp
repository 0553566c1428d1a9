/*
 * Flies a pooled shot left until a contact starts its burst. A kick marks it reflected, and from
 * then on it can strike enemies too. The burst slows the shot while its clip plays, and the clip's
 * HitEnd event switches the container off; the next hand-out restores speed, flag, place and
 * picture.
 */
#include "game/enemies/books/fireball.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

void Fireball::onCreate() {
    fireballAnimator = gameObject().get<eng::Animator>();
    myAudioSource = gameObject().get<eng::AudioSource>();
    if (eng::Animator* a = fireballAnimator.get()) a->registerEvent("HitEnd", *this, [this] { HitEnd(); });
}

void Fireball::OnObjectSpawn() {
    if (eng::AudioSource* s = myAudioSource.get()) s->play();
    speed = kSpeed;
    reflected = false;
    eng::Object& self = gameObject();
    const eng::Vec3 origin = self.parent() ? self.parent()->position() : self.position();
    // Measured afresh from the container, since the last flight carried the ball away from it: a
    // container at (5, 1) puts it at (4.01, 1.21).
    self.setPosition(origin + kMouthOffset);
    self.setRotation({});
    if (eng::Animator* a = fireballAnimator.get()) a->play("Fireball");
}

void Fireball::update() { shots::flyLeft(gameObject(), speed * time().deltaTime()); }

void Fireball::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::turnAwayByKick(gameObject(), o, world().random())) reflected = true;
    if (reflected && shots::strikeEnemy(o, kReflectedDamage)) burst();
    if (o.tag == tags::kPlayer) burst();
}

void Fireball::burst() {
    if (eng::Animator* a = fireballAnimator.get()) a->setTrigger("hit");
    AudioManager::PlayIn(world(), kExplosionSound);
    // The burst drifts on at 3 instead of 20 until HitEnd; OnObjectSpawn sets the full speed
    // again.
    speed = kBurstSpeed;
}

void Fireball::HitEnd() {
    eng::Object& self = gameObject();
    (self.parent() ? *self.parent() : self).setActive(false);
}

}  // namespace game
