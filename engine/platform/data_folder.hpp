#pragma once
// The app's private, writable folder: saves and the log file live there.

#include <string>

namespace eng {

// The folder to use: `override` when given (--data-dir), else the OS app folder. The folder is made
// if missing and checked for writing. When that fails: one log line and "", and the game runs without
// saving. The result has no trailing separator.
std::string prepareDataFolder(const std::string& override);

}  // namespace eng
