#pragma once
// One game per data folder: an advisory lock on a lock file in it, held for the life of the
// process and let go by the system when the process dies, however it dies.

#include <string>

#include "engine/core/storage_files.hpp"

namespace eng {

inline constexpr const char* kLockFileName = "starhollow.lock";

class FolderLock {
public:
    enum class Outcome {
        Held,         // this process has the folder
        InUse,        // another process holds it
        Unavailable,  // no lock file could be made or opened (a read-only folder); why says so
    };

    FolderLock() = default;
    // Takes the folder's lock without waiting. With create false a folder without a lock file
    // counts as free (Held, yet nothing is held): a tool writing a file must not litter.
    static FolderLock take(const std::string& folder, bool create = true);

    Outcome outcome() const { return outcome_; }
    bool held() const { return outcome_ == Outcome::Held; }
    const std::string& why() const { return why_; }

private:
    Outcome outcome_ = Outcome::Unavailable;
    std::string why_;
    storage_files::Descriptor fd_;
};

}  // namespace eng
