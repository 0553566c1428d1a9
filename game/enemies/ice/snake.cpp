/*
 * Moves a pooled snake along x at constant speed and switches it off when its timer has run out;
 * each hand-out refills the timer.
 */
#include "game/enemies/ice/snake.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/enemies/ice/names.hpp"

namespace game {

void Snake::onStart() { MaxDeactivateTime = 3; }

void Snake::OnObjectSpawn() {
    AudioManager::PlayIn(world(), ice_names::kSnakeHissSound);
    deactivateTime = MaxDeactivateTime;
}

void Snake::update() {
    eng::Object& self = gameObject();
    eng::Vec3 p = self.position();
    p.x += speed * time().deltaTime();
    self.setPosition(p);
    // Tested before subtracting, so the snake leaves on the frame after its timer drops below
    // zero.
    if (deactivateTime < 0)
        self.setActive(false);
    else
        deactivateTime -= time().deltaTime();
}

}  // namespace game
