#pragma once
// The way of a fight with no end: the rifts and the stretch of line and ceilings that follows each
// are a few cells that the camera never runs out of. A cell left behind the view is carried ahead of
// the last one, so the way repeats for as long as the fight lasts.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <vector>

namespace game {

class RiftLoop : public eng::Component {
public:
    struct Cell {
        float x = 0;                               // where its rift stands
        std::vector<eng::Ref<eng::Object>> parts;  // the rift, its floor, its ceilings
    };
    std::vector<Cell> cells;  // in order along the way, `every` apart
    float every = 60;
    // How far behind the camera a cell's far end must be before it is carried ahead: out of the view
    // and past anything that could still be touching it.
    float behind = 20;
    eng::Ref<eng::Object> camera;

    void update() override;

private:
    size_t first_ = 0;  // the cell furthest back
};

}  // namespace game
