#pragma once
// Drifting between random heights, as the final battle's floating pieces do: once the object's height
// and its target height round (halves to even) to the same whole number, a new target is drawn and it
// holds still that frame; otherwise it moves straight toward the target by at most `maxStep`.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

template <class DrawHeight>
void driftToHeight(eng::Object& o, float& targetY, float maxStep, DrawHeight draw) {
    const eng::Vec3 p = o.position();
    if (eng::math::roundHalfEven(p.y) == eng::math::roundHalfEven(targetY)) {
        targetY = draw();
        return;
    }
    o.setPosition(eng::math::moveTowards(p, {p.x, targetY, p.z}, maxStep));
}

}  // namespace game
