#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The exponential curves never meet their ends on their own (2^-10 short): the ends are pinned.
    if (t == 0 || t == 1) return t;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    }
    return t;
}

}  // namespace eng
