#include "engine/core/frame_pacer.hpp"

#include "engine/core/clock.hpp"

#include <cmath>

namespace eng {

namespace {

// Display timings that are a whole number of steps up to rounding (a fixed frame time written as 0.016666,
// a vsync interval read off a clock) count as exactly that many steps: otherwise the rounding would pile up
// and drop a step every few thousand frames.
constexpr double kSnap = FramePacer::kStep * 1e-3;

}  // namespace

int FramePacer::count(double displayDelta, double& pending) const {
    double delta = Clock::frameDelta(displayDelta);
    const double whole = std::round(delta / kStep);
    if (whole >= 1 && std::abs(delta - whole * kStep) <= kSnap) delta = whole * kStep;
    pending = pending_ + delta;
    int steps = 0;
    while (pending + kSnap >= kStep && steps < kMaxSteps) {
        pending -= kStep;
        ++steps;
    }
    if (pending < 0) pending = 0;
    if (pending >= kStep) pending = 0;  // beyond the steps a frame may hold: that time is let go
    return steps;
}

int FramePacer::stepsFor(double displayDelta) { return count(displayDelta, pending_); }

int FramePacer::stepsIn(double displayDelta) const {
    double pending = 0;
    return count(displayDelta, pending);
}

}  // namespace eng
