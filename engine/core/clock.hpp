#pragma once
// The two clocks: game time (scaled, frozen at scale 0) and real time, plus the fixed physics step.

#include <cstdint>

namespace eng {

struct Clock {
    static constexpr float kFixedDeltaTime = 0.02f;
    // A stall (a breakpoint, the app in the background) must not make the game jump.
    static constexpr float kMaxFrameDelta = 0.1f;

    float timeScale = 1.0f;

    // Seconds of game time this frame (the fixed step while fixed updates run).
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    // Game time since start (scaled).
    double time() const { return time_; }
    // Real time since start.
    double realTime() const { return realTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t fixedStepCount() const { return fixedSteps_; }
    bool inFixedStep() const { return inFixedStep_; }

    // The real time a frame that took `realDelta` seconds advances both clocks by. Whatever else runs
    // on the frame's time (scripted input, a run's length) uses this too, so it stays with the game.
    static double frameDelta(double realDelta);

    // Called by the frame loop only.
    void beginFrame(double realDelta);
    bool takeFixedStep();  // true while a fixed step is due this frame
    void endFixedSteps() { inFixedStep_ = false; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, realTime_ = 0, accumulator_ = 0;
    uint64_t frameCount_ = 0, fixedSteps_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
