/*
 * Carries an enemy shot along its own -x axis until its flight time runs out or a contact ends it.
 * OnObjectSpawn readies it at hand-out, and the endings meet in Deactivate, which switches off the
 * container when there is one.
 */
#include "game/enemies/common/basic_enemy_proyectile.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

// At creation rather than first activation: the pool hands the shot out before it first starts, and
// that hand-out already needs the container.
void BasicEnemyProyectile::onCreate() {
    if (hasParent) myParent = gameObject().parent();
}

void BasicEnemyProyectile::OnObjectSpawn() {
    eng::Object& self = gameObject();
    if (eng::Object* parent = myParent.get()) {
        // The shot moves inside its container, so the last flight left it off centre.
        self.setLocalPosition({});
        self.setRotation(parent->rotation());
    } else {
        self.setRotation({});
    }
    reflected = false;
    // Say flight 1 ends early at 1 s and flight 2 leaves at 2 s: the call due at 3 s finds 1
    // against 2 and does nothing, and the one at 5 s ends flight 2.
    const uint64_t flight = ++flight_;
    invoke(kFlightTime, [this, flight] {
        if (flight == flight_) Deactivate();
    });
}

void BasicEnemyProyectile::update() { shots::flyLeft(gameObject(), speed * time().deltaTime()); }

void BasicEnemyProyectile::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::turnAwayByKick(gameObject(), o, world().random())) reflected = true;
    if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        Deactivate();
        return;
    }
    if (o.tag == tags::kPlayer && !piercing) Deactivate();
}

void BasicEnemyProyectile::Deactivate() {
    if (eng::Object* parent = myParent.get())
        parent->setActive(false);
    else
        gameObject().setActive(false);
}

}  // namespace game
