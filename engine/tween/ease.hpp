#pragma once
// Easing curves: progress 0..1 in, eased progress out, exactly 0 at 0 and exactly 1 at 1.

namespace eng {

enum class Ease { Linear, InExpo, OutExpo, InOutExpo };

float ease(Ease curve, float progress);

}  // namespace eng
