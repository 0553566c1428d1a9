#pragma once
// Runs the game: the platform, the world with every engine layer, the authored content, and the loop.

#include "app/command_line.hpp"
#include "engine/core/frame_pacer.hpp"
#include "engine/core/input_recorder.hpp"
#include "engine/core/input_script.hpp"

namespace eng {
class World;
}

namespace app {

// What feeds a frame's input besides the platform: a script to play and a recording to write.
struct FrameInput {
    eng::InputScript* script = nullptr;
    eng::InputScript::Locator locate;
    eng::InputRecorder* recorder = nullptr;
    eng::InputRecorder::Namer name;
};

// One frame of the loop: the scripted input due by the time the world's clock shows after this frame,
// written down if the session is recorded, then the frame. A stalled frame advances the script by the
// same clamped time as the world, so the script never runs ahead of the game. Returns the seconds the
// frame advanced the world by.
double advanceFrame(eng::World& world, const FrameInput& input, double realDelta);

// One displayed frame of `displayDelta` seconds: the logic steps of 1/60 s it holds (see FramePacer), each
// with its scripted input; only the last of them is drawn, and a frame that holds none draws the last
// step's picture again. The game plays the same at 30, 60, 90 or 120 Hz. Returns the seconds the world
// advanced by.
double displayFrame(eng::World& world, eng::FramePacer& pacer, const FrameInput& input, double displayDelta);

// Returns the process exit status: 0 after a normal end, non-zero when the run could not start
// (an unknown scene, an unreadable script).
int runGame(const Options& options);

}  // namespace app
