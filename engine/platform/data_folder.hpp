#pragma once
// The app's private, writable folder: saves and the log file live there.

#include <string>

#include "engine/core/storage.hpp"
#include "engine/core/storage_lock.hpp"
#include "engine/platform/app_lifecycle.hpp"

namespace eng {

struct DataFolder {
    // No trailing separator; "" when there is no folder at all.
    std::string path;
    // ReadWrite only when this process holds the folder's lock and a write into it worked. A folder
    // that exists but cannot be written (read-only, full, held by another copy of the game) is
    // ReadOnly: the saves in it are still loaded, nothing is written into it.
    Storage::Access access = Storage::Access::None;
    FolderLock lock;
};

// The folder to use: `override` when given (--data-dir), else the OS app folder. The folder is made
// if missing. When that fails: one log line and "", and the game runs without saving. The result has
// no trailing separator.
std::string prepareDataFolder(const std::string& override);

// The folder made ready for this process to save in: locked, and checked for writing. When either
// fails: one log line, and the saves in it are read but nothing is written there. "" gives no folder.
DataFolder claimDataFolder(const std::string& path);

// The OS may kill an app in the background without a word: from the background notice on, the saves
// handed over reach the device before the notice returns. The listener's handle, for removeListener.
int drainSavesOnBackground(AppLifecycle& lifecycle, Storage& storage);

}  // namespace eng
