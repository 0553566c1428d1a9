#include "game/enemies/ice/line_trip.hpp"

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

void LineTrip::place(eng::Object& traveller) const {
    if (!from || !to) return;
    traveller.setPosition(eng::math::lerp(from->position(), to->position(), lerpPct));
}

bool LineTrip::advance(eng::Object& traveller, float step) {
    if (attack && lerpPct < 1) {
        lerpPct += step;
        place(traveller);
    }
    if (GoBack) {
        lerpPct -= step;
        place(traveller);
    }
    if (lerpPct <= 0) {
        GoBack = false;
        if (lerpPct < 0) lerpPct = 0;
        return false;
    }
    // Capped to 1 in the frame it got there, so that it stands at the marker for one more frame.
    const bool turned = lerpPct == 1;
    if (turned) {
        attack = false;
        GoBack = true;
    }
    if (lerpPct > 1) lerpPct = 1;
    return turned;
}

}  // namespace game
