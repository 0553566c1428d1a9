#include "engine/core/clock.hpp"

#include <algorithm>

namespace eng {

double Clock::frameDelta(double realDelta) { return std::clamp(realDelta, 0.0, static_cast<double>(kMaxFrameDelta)); }

void Clock::beginFrame(double realDelta) {
    realDelta = frameDelta(realDelta);
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    realTime_ += realDelta;
    double scaled = realDelta * std::max(0.0f, timeScale);
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    accumulator_ += scaled;
}

bool Clock::takeFixedStep() {
    // The tolerance keeps exact multiples (six 1/60 s frames = five steps) from losing a step to rounding.
    if (accumulator_ + 1e-9 < kFixedDeltaTime) {
        inFixedStep_ = false;
        return false;
    }
    accumulator_ -= kFixedDeltaTime;
    if (accumulator_ < 0) accumulator_ = 0;
    ++fixedSteps_;
    inFixedStep_ = true;
    return true;
}

}  // namespace eng
