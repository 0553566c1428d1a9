#pragma once
// The game's frame logic runs at one rate whatever the display does. Several of the game's rules act once
// per frame (a beam's damage, a pickup's pull, a carrier's smoothing); stepped at the display's own rate a
// 120 Hz phone would get twice the beam a 60 Hz one does. The pacer turns each displayed frame's length
// into whole logic steps of 1/60 s: none on some frames of a 120 Hz display, two on each frame of a 30 Hz
// one. What the display shows in between is the last step's picture, drawn again.

namespace eng {

class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60.0;
    // A stall is already clamped to the clock's longest frame; that many steps at most, so a slow device
    // catches up in one frame instead of falling further behind.
    static constexpr int kMaxSteps = 6;

    // The logic steps this displayed frame holds; it is counted as shown.
    int stepsFor(double displayDelta);
    // The same count, for a frame not yet shown.
    int stepsIn(double displayDelta) const;
    // Display time not yet turned into a step, in seconds (below one step).
    double pending() const { return pending_; }

private:
    int count(double displayDelta, double& pending) const;
    double pending_ = 0;
};

}  // namespace eng
