#pragma once
// A control that reports a held finger every frame: OnHoldDown runs each frame while a finger presses
// it, OnHoldUp each frame while none does. The power buttons' beams and the whole-screen rise use it.

#include "engine/core/component.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

class HoldButton : public eng::Component, public eng::PointerHandler {
public:
    bool pointerDown = false;
    eng::UiEvent<> OnHoldDown;
    eng::UiEvent<> OnHoldUp;

    // The finger on the control holds no more until it is lifted and pressed again.
    void Reset() { pointerDown = false; }

    void onPointerDown(const eng::PointerEvent&) override { pointerDown = true; }
    void onPointerUp(const eng::PointerEvent&) override { pointerDown = false; }
    void update() override;
};

}  // namespace game
