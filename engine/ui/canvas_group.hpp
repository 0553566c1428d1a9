#pragma once
// Fades and locks a whole UI subtree. Alpha multiplies down the tree (a group at 0.5 inside one at 0.5
// draws at 0.25). A subtree that has faded to nothing takes no touches, so a faded-out notice never blocks
// the buttons under it; blocksRaycasts = false lets touches through while it shows, and
// interactable = false makes every control below it ignore fingers.

#include "engine/core/component.hpp"

namespace eng {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
