#pragma once
// A tap control: onClick runs when a finger that pressed the button is lifted over it while it is
// interactable. Listeners are added, removed and cleared at run time.

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Button : public Cloneable<Button, Selectable> {
public:
    UiEvent<> onClick;

    std::unique_ptr<Component> asBuilt() const override {
        auto copy = std::make_unique<Button>(*this);
        keepLinksIn(*copy);
        return copy;
    }
    bool restorable() const override { return onClick.listenerCount() == 0; }

    void onPointerClick(const PointerEvent&) override;
};

}  // namespace eng
