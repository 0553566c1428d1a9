/*
 * Chooses the folder for saves, proves it can be written and ties saving to the background notice.
 * prepareDataFolder comes first, and its path, possibly empty, goes to claimDataFolder. That call
 * locks the folder, then probes it, and grants writing only when both succeed. Failures are logged
 * and leave the game with less access.
 */
#include "engine/platform/data_folder.hpp"

#include "engine/core/log.hpp"
#include "engine/core/storage_files.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace eng {

namespace {

namespace files = storage_files;

std::string osAppFolder() {
    char* path = SDL_GetPrefPath("Starhollow", "Starhollow");
    if (!path) return "";
    std::string result = path;
    // The string is SDL's allocation, so it is copied first and then given back through SDL_free.
    SDL_free(path);
    return result;
}

// The size check keeps a bare root: "/data//" becomes "/data", but "/" stays.
std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// An existing folder can still refuse writes (a read-only mount, permissions, a full disk): write a
// probe file, made new so that nothing already at its name is written through.
bool canWriteIn(const std::string& folder, std::string& why) {
    constexpr const char* kProbe = ".write-probe";
    files::Descriptor dir = files::openFolder(folder);
    if (!dir.valid()) {
        why = files::errnoText();
        return false;
    }
    files::Kind removed = files::Kind::Missing;
    files::Descriptor probe = files::createNew(dir.get(), kProbe, why, &removed);
    if (removed != files::Kind::Missing)
        log::warn("Data folder: removed " + std::string(files::kindName(removed)) + " at " + folder + "/" + kProbe +
                  ", where the game probes for writing");
    if (!probe.valid()) return false;
    // A full or failing disk may show only when data is forced out, so the write alone proves
    // little.
    bool ok = files::writeAll(probe.get(), "x") && files::syncData(probe.get());
    if (!ok) why = files::errnoText();
    // Closing can report a late error too; its text is used only if nothing failed earlier, so the
    // first reason is kept.
    if (!probe.close() && ok) {
        why = files::errnoText();
        ok = false;
    }
    // Also reached after a failed write, so that the probe is not left behind.
    files::removeIn(dir.get(), kProbe);
    return ok;
}

}  // namespace

std::string prepareDataFolder(const std::string& override) {
    std::string folder = override.empty() ? osAppFolder() : override;
    if (folder.empty()) {
        log::warn(std::string("No data folder (") + SDL_GetError() + "): the game runs without saving");
        return "";
    }
    folder = withoutTrailingSeparator(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        const std::string reason = error ? error.message() : "not a directory";
        log::warn("Data folder " + folder + " cannot be used (" + reason + "): the game runs without saving");
        return "";
    }
    return folder;
}

DataFolder claimDataFolder(const std::string& path) {
    DataFolder result;
    if (path.empty()) return result;
    result.path = path;
    // Set before the lock is tried, so both early returns below still let existing saves be read.
    result.access = Storage::Access::ReadOnly;
    result.lock = FolderLock::take(path);
    if (result.lock.outcome() == FolderLock::Outcome::InUse) {
        log::warn("Data folder " + path + " is in use by another copy of the game: this one runs without saving");
        return result;
    }
    std::string why = result.lock.why();
    // The probe runs only under the lock, so two copies of the game do not work on the same probe
    // file. On failure, why holds the lock's reason or the probe's.
    if (!result.lock.held() || !canWriteIn(path, why)) {
        result.lock = FolderLock();
        log::warn("Data folder " + path + " cannot be written (" + why + "): the game runs without saving");
        return result;
    }
    result.access = Storage::Access::ReadWrite;
    return result;
}

int drainSavesOnBackground(AppLifecycle& lifecycle, Storage& storage) {
    // The listener keeps a reference, so storage must outlive it or the handle must be removed
    // first. The drain runs inside notify, on the thread that delivers the notice.
    return lifecycle.addListener([&storage](AppEvent e) {
        if (e == AppEvent::Paused) storage.drain();
    });
}

}  // namespace eng
