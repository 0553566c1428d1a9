#pragma once
// Buttons asked for by code each frame, with no objects behind them (debug tools):
//
//     if (auto* gui = world().system<ImmediateUi>(); gui && gui->button({10, 70, 150, 30}, "Pause")) ...
//
// button() answers true in the frame after a finger was pressed and lifted inside the rectangle it had
// the frame before, and draws it this frame above all other UI. Rectangles are canvas pixels, y down.
// These buttons sit outside the routing of canvases: they neither block nor are blocked by them.

#include "engine/core/world.hpp"
#include "engine/render/drawable.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ImmediateUi : public System, public Drawable {
public:
    ImmediateUi() { sortingLayer = sorting::kOverlay; }

    bool button(Rect r, std::string_view label);

    void input(World& world) override;
    void draw(RenderContext& ctx) override;

private:
    struct Slot {
        Rect rect;
        std::string label;
    };
    struct Press {
        int64_t pointer;
        Rect rect;
    };

    bool registered_ = false;
    std::vector<Slot> slots_;  // reused: the first `used_` are this frame's buttons
    size_t used_ = 0;
    std::vector<Rect> shown_;  // last frame's rectangles, which fingers were aimed at
    std::vector<Press> presses_;
    std::vector<Rect> clicked_;
};

}  // namespace eng
