#include "game/player/power_button_sides.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/state/player_settings.hpp"

#include <utility>

namespace game {

void PowerButtonSides::onStart() {
    if (!PlayerSettings::leftHandedLayout() || !PowerLight || !PowerDark) return;
    eng::RectTransform& a = *PowerLight;
    eng::RectTransform& b = *PowerDark;
    // Where each corner's button sits, exchanged whole: anchors, pivot and offset from the corner.
    std::swap(a.anchorMin, b.anchorMin);
    std::swap(a.anchorMax, b.anchorMax);
    std::swap(a.pivot, b.pivot);
    const eng::Vec2 at = a.anchoredPosition();
    a.setAnchoredPosition(b.anchoredPosition());
    b.setAnchoredPosition(at);
}

}  // namespace game
