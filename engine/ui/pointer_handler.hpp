#pragma once
// What a UI control implements to be told about the fingers that press it. The UI system routes each
// finger to the topmost control under it; that control then receives the finger's moves and its release,
// wherever the finger goes. A click follows the release only when the finger is lifted over the same control.
//
// A component that implements this on an object in a canvas is found by the router when a finger lands on
// one of the object's images or labels (or those of its children without a handler of their own).
// Positions are canvas pixels (1920x1080, y down), as the input gives them.

#include "engine/core/input.hpp"

namespace eng {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // False turns the finger away (a control that is not interactable); it then presses nothing.
    virtual bool acceptsPointer() const { return true; }
    virtual void onPointerDown(const PointerEvent&) {}
    // Every move of a finger this control holds.
    virtual void onPointerDrag(const PointerEvent&) {}
    // The release of a finger this control holds, delivered as long as the component lives,
    // even if it was deactivated meanwhile, so every down is paired with an up.
    virtual void onPointerUp(const PointerEvent&) {}
    // After onPointerUp, when the finger was lifted over this control and it is still active.
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace eng
