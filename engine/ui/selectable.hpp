#pragma once
// What every control shares: the interactable flag, the tint of its picture by state, and the count of
// fingers pressing it. A control is interactable when its own flag is set, it is active and enabled, and
// no canvas group above it says otherwise; a control that is not takes no fingers and draws disabled.

#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string>

namespace eng {



class Selectable : public Component, public PointerHandler, public TintSource {
public:
    bool interactable = true;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The highlight of the control a controller's d-pad or the arrow keys have moved to.
    Color focusedColor{1.0f, 0.84f, 0.35f, 1};
    // Whether the d-pad stops here. Controls a game holds with its own keys (a level's power buttons,
    // the whole-screen hold) and sliders say no.
    bool focusable = true;
    // Pictures for the pressed and disabled states (themes draw them); empty: the tint alone.
    std::string pressedSprite;
    std::string disabledSprite;
    // The picture tinted by state; empty: the first graphic on this object, found at creation.
    Ref<Graphic> targetGraphic;
    // Moved by pressedShift (layout pixels) while pressed: a label riding a face that is pushed in.
    // A copy links its own child "Text" instead.
    Ref<RectTransform> pressedContent;
    Vec2 pressedShift;

    Selectable() = default;
    // A copy tints its own picture: the link is found again on the copy's object.
    Selectable(const Selectable& other);
    Selectable& operator=(const Selectable&) = default;

    bool isInteractable() const;
    bool isPressed() const { return presses_ > 0; }
    bool isFocused() const { return focused_; }
    void setFocused(bool on) { focused_ = on; }
    Color currentTint() const override;
    std::string_view currentSprite() const override;

    bool acceptsPointer() const override { return isInteractable(); }
    void onPointerDown(const PointerEvent&) override { setPresses(presses_ + 1); }
    void onPointerUp(const PointerEvent&) override { setPresses(presses_ - 1); }

    void onCreate() override;
    void onDisable() override { setPresses(0); }

    // Points the tint at another picture (or none).
    void setTargetGraphic(Graphic* g);

protected:
    // For asBuilt(): the copy keeps the links this control was built with.
    void keepLinksIn(Selectable& copy) const {
        copy.targetGraphic = targetGraphic;
        copy.pressedContent = pressedContent;
    }

private:
    void setPresses(int n);

    int presses_ = 0;
    bool shifted_ = false;
    bool focused_ = false;
};

}  // namespace eng
