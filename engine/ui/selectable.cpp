/*
 * Keeps a control's press and focus state and lets its target graphic ask for the matching tint
 * and picture. Once onCreate() or setTargetGraphic() has linked the two, state changes need no
 * push to the graphic; only the pressed content is moved directly, in setPresses().
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace eng {

// Copies settings only. The graphic, the pressed content and the press and focus state are left
// out, so onCreate() can find the copy's own parts.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      PointerHandler(other),
      TintSource(other),
      interactable(other.interactable),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      focusedColor(other.focusedColor),
      focusable(other.focusable),
      pressedSprite(other.pressedSprite),
      disabledSprite(other.disabledSprite),
      pressedShift(other.pressedShift) {}

bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // One enabled group that is not interactable, here or on a parent at any height, disables the
    // control.
    for (const Object* o = &gameObject(); o; o = o->parent()) {
        const CanvasGroup* g = o->get<CanvasGroup>();
        if (g && g->enabled() && !g->interactable) return false;
    }
    return true;
}

Color Selectable::currentTint() const {
    // Disabled wins over pressed, and pressed over focused.
    if (!isInteractable()) return disabledColor;
    if (isPressed()) return pressedColor;
    return focused_ ? focusedColor : normalColor;
}

std::string_view Selectable::currentSprite() const {
    if (!isInteractable()) return disabledSprite;
    return isPressed() ? std::string_view(pressedSprite) : std::string_view{};
}

void Selectable::onCreate() {
    if (!targetGraphic) targetGraphic = gameObject().get<Graphic>();
    // A copy finds the label that rides its face where the makers put it.
    if (!pressedContent && (pressedShift.x != 0 || pressedShift.y != 0))
        if (Object* label = gameObject().findChild("Text")) pressedContent = label->get<RectTransform>();
    if (targetGraphic) targetGraphic->setTintSource(this, this);
}

void Selectable::setPresses(int n) {
    presses_ = std::max(0, n);
    const bool shift = presses_ > 0;
    // The content moves only between no fingers and some, so a second finger does not shift it
    // again.
    if (shift == shifted_) return;
    shifted_ = shift;
    if (RectTransform* rt = pressedContent.get())
        rt->setAnchoredPosition(rt->anchoredPosition() + (shift ? pressedShift : -pressedShift));
}

void Selectable::setTargetGraphic(Graphic* g) {
    // The old graphic is unlinked first, or it would go on taking this control's tint.
    if (targetGraphic) targetGraphic->setTintSource(nullptr, nullptr);
    targetGraphic = g;
    if (g) g->setTintSource(this, this);
}

}  // namespace eng
