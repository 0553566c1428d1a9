#include "game/powers/homing.hpp"

#include "engine/physics/rigidbody_2d.hpp"

namespace game {

void steerTowards(eng::Rigidbody2D& rb, const eng::Object& self, const eng::Object* target, float rotateSpeed,
                  float speed) {
    const eng::Vec3 r = self.right();
    if (target) {
        const eng::Vec2 d = (target->position().xy() - rb.position()).normalized();
        // The z of d x r, negated: positive (counter-clockwise) when the target lies to the left of the heading.
        const float cross = d.x * r.y - d.y * r.x;
        rb.setAngularVelocity(-cross * rotateSpeed);
    }
    rb.setVelocity(r.xy() * speed);
}

eng::Object* closestTo(const std::vector<eng::Object*>& candidates, eng::Vec3 from) {
    eng::Object* best = nullptr;
    float bestDistance = 0;
    for (eng::Object* o : candidates) {
        const eng::Vec3 d = o->position() - from;
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || squared < bestDistance) {
            best = o;
            bestDistance = squared;
        }
    }
    return best;
}

}  // namespace game
