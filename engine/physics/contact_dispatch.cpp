// The step's contacts, noted while Box2D and the overlap pass run, then delivered to components.
#include "engine/physics/physics_slots.hpp"

namespace eng {

void PhysicsSystem::queueChanges() {
    for (const auto& ch : changes_) {
        Event e;
        e.a = ch.a;
        e.b = ch.b;
        // The generation is kept beside the slot so that live can tell at delivery whether the
        // slot still holds the same collider.
        e.generationA = slots_[ch.a].generation;
        e.generationB = slots_[ch.b].generation;
        if (ch.trigger) {
            e.kind = ch.entered ? Event::Kind::TriggerEnter : Event::Kind::TriggerExit;
        } else {
            if (!ch.entered) continue;  // collisions report their start only
            e.kind = Event::Kind::CollisionEnter;
            // The overlap pass gives no contact point, so one is estimated from the centres: (0,
            // 0) and (2, 0) give point (1, 0) and normal (1, 0), pointing from a to b. The
            // relative velocity keeps its default.
            e.point = (proxies_[ch.a].shape.center + proxies_[ch.b].shape.center) * 0.5f;
            e.normal = (proxies_[ch.b].shape.center - proxies_[ch.a].shape.center).normalized();
        }
        events_.push_back(e);
    }
    changes_.clear();
}

void PhysicsSystem::recordBegin(b2Contact& contact) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    Event e;
    e.kind = Event::Kind::CollisionEnter;
    e.a = uint32_t(fa->GetUserData().pointer);
    e.b = uint32_t(fb->GetUserData().pointer);
    e.generationA = slots_[e.a].generation;
    e.generationB = slots_[e.b].generation;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const int points = contact.GetManifold()->pointCount;
    // The second point is read only when the manifold has two, as along a flat edge; their
    // midpoint then stands for the contact.
    b2Vec2 p = points > 1 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
    e.point = fromB2(p);
    e.normal = fromB2(wm.normal);
    // B minus A, matching a normal that points from A to B, so both are already as side a should
    // see them. Taking the velocities at the contact point includes each body's spin.
    e.relativeVelocity = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                                fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
    events_.push_back(e);
}

void PhysicsSystem::dispatch() {
    for (dispatching_ = 0; dispatching_ < events_.size(); ++dispatching_) {
        // Indexing and copying keep the event in hand valid if a handler makes the list grow, and
        // the loop then reaches the added events too.
        Event e = events_[dispatching_];
        deliver(e);
    }
    // SIZE_MAX means no delivery is under way; enterPending and endPendingExits both test for it.
    dispatching_ = SIZE_MAX;
    events_.clear();
}
void PhysicsSystem::deliver(const Event& e) {
    for (int side = 0; side < 2; ++side) {
        const uint32_t selfSlot = side ? e.b : e.a;
        Collider* self = live(selfSlot, side ? e.generationB : e.generationA);
        Collider* other = live(side ? e.a : e.b, side ? e.generationA : e.generationB);
        // Both are looked up again for the second side, since a handler on the first may have
        // removed either one. In that case the second side hears nothing.
        if (!self || !other) return;
        switch (e.kind) {
            case Event::Kind::TriggerEnter:
                notify(selfSlot, [&](Component& k) { k.onTriggerEnter(*other); });
                break;
            case Event::Kind::TriggerExit:
                notify(selfSlot, [&](Component& k) { k.onTriggerExit(*other); });
                break;
            case Event::Kind::CollisionEnter: {
                Collision c;
                c.collider = other;
                c.otherCollider = self;
                c.gameObject = &other->gameObject();
                c.rigidbody = slots_[side ? e.a : e.b].rigidbody;
                c.point = e.point;
                // Event vectors are stored from a's view, so b receives them negated.
                c.normal = side ? -e.normal : e.normal;
                c.relativeVelocity = side ? -e.relativeVelocity : e.relativeVelocity;
                notify(selfSlot, [&](Component& k) { k.onCollisionEnter(c); });
                break;
            }
            case Event::Kind::None: return;
        }
    }
}

// Looks only past the event being delivered, and matches a and b in the order given, not swapped.
bool PhysicsSystem::enterPending(uint32_t a, uint32_t b) const {
    if (dispatching_ == SIZE_MAX) return false;
    for (size_t i = dispatching_ + 1; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (e.kind == Event::Kind::TriggerEnter && e.a == a && e.b == b) return true;
    }
    return false;
}

void PhysicsSystem::endPendingExits(uint32_t slot) {
    // A collider leaving while this step's contacts are being delivered: its exits still
    // waiting go out now; its enters still waiting never happened.
    if (dispatching_ == SIZE_MAX) return;
    for (size_t i = dispatching_ + 1; i < events_.size(); ++i) {
        Event& e = events_[i];
        if (e.kind == Event::Kind::None || (e.a != slot && e.b != slot)) continue;
        Event copy = e;
        // Cleared before delivery, so a handler that leads back here cannot send the same exit
        // twice. Delivery needs both colliders live, so this has to run while the slot still holds
        // the leaving one.
        e.kind = Event::Kind::None;
        if (copy.kind == Event::Kind::TriggerExit) deliver(copy);
    }
}

}  // namespace eng
