#include "game/flow/rift_loop.hpp"

namespace game {

void RiftLoop::update() {
    if (!camera || cells.empty()) return;
    const float span = every * static_cast<float>(cells.size());
    // At most one cell a frame: the camera never travels a whole cell in one.
    Cell& back = cells[first_];
    if (back.x + every + behind >= camera->position().x) return;
    back.x += span;
    for (auto& part : back.parts)
        if (part) {
            eng::Vec3 p = part->position();
            part->setPosition({p.x + span, p.y, p.z});
        }
    first_ = (first_ + 1) % cells.size();
}

}  // namespace game
