/*
 * Runs onClick for a click if the button is interactable then.
 */
#include "engine/ui/button.hpp"

namespace eng {

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

}  // namespace eng
