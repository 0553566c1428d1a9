/*
 * Flies a pooled leaf until its countdown ends or, once kicked, until it strikes an enemy. A kick
 * changes its speed, rotation and reflected flag, and OnObjectSpawn undoes all three for the next
 * hand-out.
 */
#include "game/enemies/plants/sharp_leaf_proyectile.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void SharpLeafProyectile::onCreate() {
    MaxDeactivateTime = kLifetime;
    // Saved at creation, before a kick can raise speed to 20.
    authoredSpeed_ = speed;
}

void SharpLeafProyectile::OnObjectSpawn() {
    speed = authoredSpeed_;
    reflected = false;
    gameObject().setRotation({});
    deactivateTime = MaxDeactivateTime;
}

void SharpLeafProyectile::update() {
    eng::Object& self = gameObject();
    const float dt = time().deltaTime();
    shots::flyLeft(self, speed * dt);
    if (deactivateTime < 0)
        self.setActive(false);
    else
        deactivateTime -= dt;
}

void SharpLeafProyectile::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    eng::Object& self = gameObject();
    if (shots::turnBackAtThrower(self, o, sourceTransform.get(), world().random())) {
        speed = kReflectedSpeed;
        reflected = true;
    }
    // Until it is kicked, the leaf passes over enemies, its own thrower included, without striking
    // them.
    if (reflected && shots::strikeEnemy(o, kReflectedDamage)) self.setActive(false);
}

}  // namespace game
