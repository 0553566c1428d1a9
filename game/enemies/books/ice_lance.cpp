/*
 * Moves one lance of a pair by two motions at once: the flight left, and a spread in local height
 * that ends at finalPos. ID picks the side and the sign of the spread. A kick marks the lance
 * reflected, which lets it strike an enemy.
 */
#include "game/enemies/books/ice_lance.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void IceLance::onCreate() { myAnimator = gameObject().get<eng::Animator>(); }

void IceLance::onStart() { finalPos = ID == 1 ? 1.0f : -1.0f; }

void IceLance::OnObjectSpawn() {
    reflected = false;
    gameObject().setLocalPosition(kStart);
    gameObject().setRotation({});
    separate = false;
}

void IceLance::update() {
    eng::Object& self = gameObject();
    const float dt = time().deltaTime();
    shots::flyLeft(self, speed * dt);
    // Only the book's pair spreads by itself; lances of other IDs are moved by whoever threw them.
    if (separate || (ID != 1 && ID != 2)) return;
    // Read after flyLeft has moved the lance: writing back an earlier copy would undo this frame's
    // flight.
    eng::Vec3 p = self.localPosition();
    if (ID == 1) {
        // From height 0 at 2 units a second, the upper lance reaches 1 in half a second.
        p.y += separationSpeed * dt;
        if (p.y >= finalPos) separate = true;
    } else {
        p.y -= separationSpeed * dt;
        if (p.y <= finalPos) separate = true;
    }
    self.setLocalPosition(p);
}

void IceLance::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::turnBackAtThrower(gameObject(), o, sourceTransform.get(), world().random())) {
        reflected = true;
        eng::log::info("kick");
    }
    // Switches off the lance and not its container, so the other one of the pair flies on.
    if (reflected && shots::strikeEnemy(o, kReflectedDamage)) gameObject().setActive(false);
}

}  // namespace game
