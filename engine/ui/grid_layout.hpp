#pragma once
// Lays the active children of its element out in a grid of equal cells, in sibling order, from the top-left,
// row by row (shop offers instantiated under a container). Children are placed every frame after the
// updates, and at once through arrange().

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class GridLayout : public Cloneable<GridLayout> {
public:
    Vec2 cellSize{200, 200};
    Vec2 spacing{20, 20};
    float paddingLeft = 0;
    float paddingTop = 0;
    // Cells per row; 0: as many as fit in the element's width.
    int columns = 0;

    void arrange();
    void lateUpdate() override { arrange(); }
};

}  // namespace eng
