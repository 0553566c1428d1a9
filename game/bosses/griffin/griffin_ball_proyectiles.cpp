/*
 * Flies a pooled shot and lets a kick turn it against the griffin. Each hand-out recentres the
 * shot in its container, clears the reflected flag and starts a new lifetime, since the same
 * object is thrown again and again. Leaving play switches off the container where there is one,
 * not just the shot inside it.
 */
#include "game/bosses/griffin/griffin_ball_proyectiles.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

// At creation: the pool hands the shot out before its first start, and that hand-out needs its container.
void GriffinBallProyectiles::onCreate() {
    if (hasParent) myParent = gameObject().parent();
}

void GriffinBallProyectiles::onStart() {
    if (const BossGriffin* griffin = world().findComponent<BossGriffin>()) sourceTransform = &griffin->gameObject();
    target = world().findWithTag(tags::kPlayer);
    if (const eng::Object* t = target.get()) aimAt(*t);
    myCollider2D = gameObject().get<eng::Collider>();
    if (hasParent && !myParent) myParent = gameObject().parent();
}

void GriffinBallProyectiles::aimAt(const eng::Object& at) {
    angle = shots::angleTo(gameObject().position(), at.position());
    // The negative speed carries the shot against its facing: for a target at 0 degrees it faces
    // -180 and so travels toward 0.
    shots::face(gameObject(), angle - 180);
}

void GriffinBallProyectiles::OnObjectSpawn() {
    if (const eng::Object* parent = myParent.get()) {
        // Flight moves the shot, not its container, so a reused shot would otherwise start where
        // its last flight ended.
        gameObject().setLocalPosition({});
        gameObject().setRotation(parent->rotation());
    }
    reflected = false;
    const uint64_t flight = ++flight_;
    invoke(kLifetime, [this, flight] {
        if (flight == flight_) Deactivate();
    });
}

void GriffinBallProyectiles::update() {
    eng::Object& self = gameObject();
    self.translate(self.right() * (speed * time().deltaTime()));
}

void GriffinBallProyectiles::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::isKick(o)) {
        reflected = true;
        // A griffin gone meanwhile reads as gone: the shot flies off at random instead.
        const eng::Object* griffin = sourceTransform.get();
        if (shots::kickAims(o) && griffin) {
            target = sourceTransform;
            aimAt(*griffin);
        } else {
            shots::face(gameObject(), shots::randomKickAngle(world().random()));
        }
        return;
    }
    // The flag is tested first because strikeEnemy deals the damage: an unkicked shot passes
    // through enemies unspent.
    if (reflected && shots::strikeEnemy(o, kReflectedDamage)) Deactivate();
}

void GriffinBallProyectiles::Deactivate() {
    if (eng::Object* parent = myParent.get())
        parent->setActive(false);
    else
        gameObject().setActive(false);
}

}  // namespace game
