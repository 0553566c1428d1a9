/*
 * Flies a pooled ball in a straight line. OnObjectSpawn resets it and aims it once, update moves
 * it and hides it when its time is up, and a kick in onTriggerEnter turns it and sets reflected,
 * without which it strikes no enemy.
 */
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void WyrmFireBall::link() {
    if (!myAudioSource) myAudioSource = gameObject().get<eng::AudioSource>();
    if (!bunnyTransform) bunnyTransform = world().findWithTag(tags::kPlayer);
}

void WyrmFireBall::onCreate() { link(); }
void WyrmFireBall::onStart() { link(); }

eng::Object& WyrmFireBall::pooledRoot() const {
    return gameObject().parent() ? *gameObject().parent() : gameObject();
}

void WyrmFireBall::OnObjectSpawn() {
    link();
    if (myAudioSource) myAudioSource->play();
    target = bunnyTransform;
    // Comes before aimAt, which measures the angle from the ball's position.
    gameObject().setLocalPosition({});
    gameObject().setLocalRotation({});
    reflected = false;
    Despawned = false;
    DespawnTime = MaxDespawendTime;
    if (target) aimAt(*target);
}

void WyrmFireBall::aimAt(const eng::Object& at) {
    // A target straight to the left lies at 180 degrees, so the ball is faced to 0 and its
    // negative speed carries it left.
    angle = shots::angleTo(gameObject().position(), at.position());
    // It flies along its own -x (speed is negative), so its back faces what it is aimed at.
    shots::face(gameObject(), angle - 180);
}

void WyrmFireBall::update() {
    const float dt = time().deltaTime();
    if (DespawnTime < 0 && !Despawned) {
        Despawned = true;
        pooledRoot().setActive(false);
        return;
    }
    DespawnTime -= dt;
    gameObject().translate(gameObject().right() * (speed * dt));
}

void WyrmFireBall::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::isKick(o)) {
        // DespawnTime is not refilled, so a turned ball flies for what is left of its 4 s.
        reflected = true;
        if (shots::kickAims(o) && sourceTransform) {
            target = sourceTransform;
            aimAt(*target);
        } else {
            shots::face(gameObject(), shots::randomKickAngle(world().random()));
        }
    } else if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        pooledRoot().setActive(false);
    }
}

}  // namespace game
