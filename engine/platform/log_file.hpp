#pragma once
// The game's log file in its data folder, "starhollow.log". The previous run's log is kept as
// "starhollow.log.1", so that the log of a run that crashed survives the restart. The file is made
// new, never opened through a link or a special file someone left at its name.

#include <string>

namespace eng {

inline constexpr const char* kLogFileName = "starhollow.log";

// Starts writing the log to the file in folder as well as to stderr; false (and one log line on
// stderr) when it cannot be made.
bool openLogFileIn(const std::string& folder);

}  // namespace eng
