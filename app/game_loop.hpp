#pragma once
// Runs the game: the platform, the world with every engine layer, the authored content, and the loop.

#include "app/command_line.hpp"

namespace app {

// Returns the process exit status: 0 after a normal end, non-zero when the run could not start
// (an unknown scene, an unreadable script).
int runGame(const Options& options);

}  // namespace app
