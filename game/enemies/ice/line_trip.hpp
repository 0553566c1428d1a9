#pragma once
// The there-and-back flight of a bat's dive and a boulder's throw: out along the straight line from a
// start to a marker while `attack` is set, a frame's pause at the far end, and back along the same line
// while `GoBack` is set. `lerpPct` is the progress along the line, 0 at the start and 1 at the marker.

#include "engine/core/ref.hpp"

namespace eng {
class Object;
}

namespace game {

struct LineTrip {
    bool& attack;
    bool& GoBack;
    float& lerpPct;
    const eng::Ref<eng::Object>& from;
    const eng::Ref<eng::Object>& to;

    // One frame's step of `step` along the line for `traveller`. True in the frame the trip turns
    // back, the frame after it reached the marker.
    bool advance(eng::Object& traveller, float step);

private:
    void place(eng::Object& traveller) const;
};

}  // namespace game
