/*
 * Mixes a graphic's own colour with its control's tint, which counts only while the owner
 * reference still holds.
 */
#include "engine/ui/graphic.hpp"

namespace eng {

Color Graphic::drawColor(float alpha) const {
    Color c = color;
    if (tint_ && tintOwner_) c = c * tint_->currentTint();
    c.a *= alpha;
    return c;
}

void Graphic::setTintSource(Component* owner, const TintSource* source) {
    tintOwner_ = owner;
    tint_ = owner ? source : nullptr;
}

}  // namespace eng
