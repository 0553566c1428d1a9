/*
 * Carries an object along the world's x axis, with one shared step for the capped and the uncapped
 * mover.
 */
#include "game/enemies/common/move_forward.hpp"

#include "engine/core/object.hpp"
#include "game/core/tags.hpp"

namespace game {

void MoveForward::onStart() {
    const std::string& tag = gameObject().tag;
    if (tag == tags::kEnemy || tag == tags::kEnemyProyectile || tag == tags::kHouse)
        speed = maxspeed;
}

void MoveForward::step(bool clampToMax) {
    const float dt = time().deltaTime();
    // From 9.9, with acceleration 2 and a 0.1 s frame, speed reaches 10.1: MoveForward cuts it to
    // 10, MoveForwardCustom keeps it and gains no more.
    if (speed < maxspeed) speed += acceleration * dt;
    if (clampToMax && speed > maxspeed) speed = maxspeed;
    eng::Vec3 p = gameObject().position();
    p.x += speed * dt;
    gameObject().setPosition(p);
}

void MoveForward::update() { step(true); }

void MoveForwardCustom::update() { step(false); }

}  // namespace game
