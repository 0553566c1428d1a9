/*
 * Saves whole files by writing a temporary file and renaming it over the target, normally on a
 * background thread. write() copies the bytes into the file's slot and queues the file;
 * runWriter() takes it from there and passes it to replace(), which logs what replaceOrExplain()
 * reports. mutex_ guards the slots, the queue and the writer's flags, and is released during file
 * system work. Operations that look at or move files first wait for the writer to go idle, so they
 * see the effect of earlier writes.
 */
#include "engine/core/storage.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/storage_files.hpp"

namespace eng {

namespace files = storage_files;

// An empty folder forces Access::None whatever the options ask. The test reads the member folder_,
// since the parameter has been moved from, and so relies on folder_ being declared before access_.
Storage::Storage(std::string folder, Options options)
    : folder_(std::move(folder)),
      durability_(options.durability),
      access_(folder_.empty() ? Access::None : options.access),
      writer_(options.writer) {
    // Room for more files than the game saves, so that handing one over never grows the queue.
    queue_.reserve(8);
}

Storage::~Storage() {
    {
        // Set under the mutex so the writer cannot test its wait condition, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The writer leaves its loop only once the queue is empty, so this join also waits for the
    // remaining saves. There is no thread to join if nothing was ever handed over.
    if (thread_.joinable()) thread_.join();
}

bool Storage::isValidName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" is invalid too. A NUL is refused because names are
    // later passed as C strings, which would end at it and mean another file.
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string Storage::pathOf(std::string_view name) const {
    std::string path = folder_;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

void Storage::waitIdle() const {
    if (writer_ != Writer::Thread) return;
    std::unique_lock lock(mutex_);
    // Both conditions are needed: the writer takes a file off the queue before writing it, so an
    // empty queue alone does not mean the write is done.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

Storage::Read Storage::load(std::string_view name, std::size_t limit) const {
    Read result;
    if (access_ == Access::None) return result;
    if (!isValidName(name)) {
        result.outcome = Read::Outcome::Unreadable;
        result.why = "not a plain file name";
        return result;
    }
    waitIdle();  // a read sees every write asked before it
    files::Descriptor folder = files::openFolder(folder_);
    if (!folder.valid()) {
        // A folder that does not exist leaves the default outcome, Missing, as before a first
        // save; other failures to open it count as Unreadable.
        if (errno != ENOENT) {
            result.outcome = Read::Outcome::Unreadable;
            result.why = "cannot open the folder " + folder_ + ": " + files::errnoText();
        }
        return result;
    }
    const std::string fileName(name);
    files::ReadResult read = files::readRegular(folder.get(), fileName.c_str(), limit);
    result.bytes = std::move(read.bytes);
    result.why = std::move(read.why);
    result.outcome = read.outcome == files::ReadResult::Outcome::Read      ? Read::Outcome::Read
                     : read.outcome == files::ReadResult::Outcome::Missing ? Read::Outcome::Missing
                                                                           : Read::Outcome::Unreadable;
    return result;
}

std::optional<std::string> Storage::read(std::string_view name) const {
    Read result = load(name);
    // A missing file returns nothing without a log line; only an unreadable one is reported.
    if (result.outcome == Read::Outcome::Read) return std::move(result.bytes);
    if (result.outcome == Read::Outcome::Unreadable)
        log::error("storage: refused to read " + pathOf(log::printable(name)) + ": " + result.why);
    return std::nullopt;
}

bool Storage::exists(std::string_view name) const {
    if (access_ == Access::None || !isValidName(name)) return false;
    waitIdle();
    files::Descriptor folder = files::openFolder(folder_);
    // A folder that cannot be opened counts as nothing being there.
    return folder.valid() && files::kindAt(folder.get(), std::string(name).c_str()) != files::Kind::Missing;
}

// The map never moves its elements, so the returned reference, and the pointers kept in queue_,
// stay valid while other files are added.
Storage::File& Storage::fileNamed(std::string_view name) {
    auto found = files_.find(name);
    if (found == files_.end()) {
        File file;
        file.name = std::string(name);
        file.temp = file.name + ".tmp";
        file.path = pathOf(name);
        file.tempPath = pathOf(file.temp);
        found = files_.emplace(file.name, std::move(file)).first;
    }
    return found->second;
}

// Works on files_, writesAsked_ and noThread_ without the mutex, so calls must not overlap.
bool Storage::write(std::string_view name, std::string_view bytes) {
    ++writesAsked_;
    if (access_ != Access::ReadWrite) return false;
    if (!isValidName(name)) {
        log::error("storage: refused to write \"" + log::printable(name) + "\": not a plain file name");
        return false;
    }
    File& file = fileNamed(name);
    // handOver() fails only when the thread cannot be started. It then sets noThread_, so this
    // save and later ones are written here and return their real result.
    if (writer_ == Writer::Caller || noThread_ || !handOver(file, bytes)) return replace(file, bytes);
    return true;
}

bool Storage::handOver(File& file, std::string_view bytes) {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            try {
                // Started at the first save, so a storage that only reads has no thread. The new
                // thread waits for mutex_ until this block ends, and so finds the file already
                // queued.
                thread_ = std::thread([this] { runWriter(); });
            } catch (const std::system_error& e) {
                // A system out of threads still saves, on the frame as before.
                log::error(std::string("storage: no writer thread (") + e.what() + "): saves are written on the frame");
                noThread_ = true;
                return false;
            }
        }
        // The slot keeps its room between saves, so a warm save copies without allocating.
        if (file.pending.capacity() < bytes.size()) file.pending.reserve(std::max(2 * bytes.size(), kSlotRoom));
        // Overwrites bytes the writer has not taken yet. For room, a first save of 1000 bytes
        // reserves 4096 and one of 3000 bytes reserves 6000.
        file.pending.assign(bytes.data(), bytes.size());
        // A file is in the queue at most once: three writes before the writer wakes leave one
        // entry holding the third write's bytes.
        if (!file.queued) {
            file.queued = true;
            queue_.push_back(&file);
        }
    }
    wake_.notify_one();
    return true;
}

void Storage::runWriter() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to write
        File& file = *queue_.front();
        queue_.erase(queue_.begin());
        // Cleared together with taking the bytes, under the lock. A write arriving during the disk
        // work then queues the file again instead of being lost.
        file.queued = false;
        // Copied rather than moved, so that pending keeps its capacity for the next save and can
        // be refilled while writing is on its way to disk.
        file.writing.assign(file.pending);
        // Set before unlocking; otherwise a waiter could find the queue empty and take this file
        // as written.
        busy_ = true;
        lock.unlock();
        const bool ok = replace(file, file.writing);
        lock.lock();
        busy_ = false;
        // Stays set through later successes until drain() reports it.
        if (!ok) failed_ = true;
        if (queue_.empty()) idle_.notify_all();
    }
}

bool Storage::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !busy_;
}

bool Storage::drain() {
    if (writer_ != Writer::Thread) return true;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    // Reading the flag also clears it, so each failure is reported by one drain only.
    return !std::exchange(failed_, false);
}

// Order matters: create the temporary file, write, flush as durability_ asks, close, then rename.
// Once a step fails, ok stops the later ones, so why keeps the first cause. previousKept tells the
// log whether a regular file still stands under the name.
bool Storage::replaceOrExplain(const File& target, std::string_view bytes, std::string& why, bool& previousKept) const {
    previousKept = false;
    const std::string& tempPath = target.tempPath;
    files::Descriptor folder = files::openFolder(folder_);
    if (!folder.valid()) {
        why = "cannot create " + tempPath + ": cannot open the folder: " + files::errnoText();
        return false;
    }
    const int dir = folder.get();
    files::Kind removed = files::Kind::Missing;
    files::Descriptor file = files::createNew(dir, target.temp.c_str(), why, &removed);
    if (removed != files::Kind::Missing)
        log::warn("storage: removed " + std::string(files::kindName(removed)) + " at " + tempPath +
                  ", where a save writes its temporary file");
    if (!file.valid()) {
        why = "cannot create " + tempPath + ": " + why;
        previousKept = files::kindAt(dir, target.name.c_str()) == files::Kind::Regular;
        return false;
    }
    bool ok = files::writeAll(file.get(), bytes);
    if (!ok) why = "cannot write " + tempPath + ": " + files::errnoText();
    if (ok && durability_ == Durability::Synced && !files::syncData(file.get())) {
        why = "cannot sync " + tempPath + ": " + files::errnoText();
        ok = false;
    }
    if (ok && durability_ == Durability::Ordered && !files::writeOutData(file.get())) {
        why = "cannot write out " + tempPath + ": " + files::errnoText();
        ok = false;
    }
    // Close comes first in the condition so that it runs even after a failed write; its own error
    // is reported only if nothing failed before.
    if (!file.close() && ok) {
        why = "cannot close " + tempPath + ": " + files::errnoText();
        ok = false;
    }
    const files::Kind there = files::kindAt(dir, target.name.c_str());
    previousKept = there == files::Kind::Regular;
    // Checked ahead of the rename to give a plain reason instead of a system error text.
    if (ok && there == files::Kind::Directory) {
        why = "cannot replace " + target.path + ": it is a directory";
        ok = false;
    }
    if (ok && !files::renameIn(dir, target.temp.c_str(), target.name.c_str())) {
        why = "cannot replace " + target.path + ": " + files::errnoText();
        ok = false;
    }
    if (!ok) {
        // The target is untouched at this point, so dropping the temporary file restores the
        // folder to how the save found it.
        files::removeIn(dir, target.temp.c_str());
        return false;
    }
    // The rename replaces a link itself, never what it points to; it is said once, as it goes.
    if (there == files::Kind::Link || there == files::Kind::Special)
        log::warn("storage: " + std::string(files::kindName(there)) + " at " + target.path + " is replaced by the save");
    previousKept = false;
    // The rename is done; a folder that cannot be synced only weakens the power-loss promise.
    if (durability_ == Durability::Synced) files::syncAll(dir);
    return true;
}

bool Storage::replace(File& file, std::string_view bytes) {
    std::string why;  // stays empty, and so off the heap, unless the write fails
    bool previousKept = false;
    if (!replaceOrExplain(file, bytes, why, previousKept)) {
        // Only the first failure in a run is logged. Five failures followed by a success give one
        // error line, then "saved again after 5 failed write(s)". The count needs no lock, because
        // a file is replaced either by the writer or, when there is none, by the caller.
        if (file.failedWrites++ == 0)
            log::error("storage: " + why + (previousKept ? "; the previous file is kept" : "; nothing is saved under that name") +
                       " (further failures of this file are counted, not logged, until it saves again)");
        return false;
    }
    if (file.failedWrites > 0) {
        log::info("storage: " + file.path + " saved again after " + std::to_string(file.failedWrites) + " failed write(s)");
        file.failedWrites = 0;
    }
    return true;
}

bool Storage::remove(std::string_view name) {
    if (access_ != Access::ReadWrite || !isValidName(name)) return false;
    // Without this wait, a save still in the queue could bring the file back after its removal.
    waitIdle();
    files::Descriptor folder = files::openFolder(folder_);
    // No folder means no file, which counts as removed; the same goes for a missing file below.
    if (!folder.valid()) return errno == ENOENT;
    return files::removeIn(folder.get(), std::string(name).c_str()) || errno == ENOENT;
}

std::optional<std::string> Storage::keepAside(std::string_view name, std::string* why) {
    auto fail = [&](std::string text) -> std::optional<std::string> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    if (access_ != Access::ReadWrite) return fail("the folder is not written");
    if (!isValidName(name)) return fail("not a plain file name");
    waitIdle();
    files::Descriptor folder = files::openFolder(folder_);
    if (!folder.valid()) return fail("cannot open the folder: " + files::errnoText());
    const int dir = folder.get();
    const std::string source(name);
    const files::Kind kind = files::kindAt(dir, source.c_str());
    if (kind == files::Kind::Missing) return fail("there is nothing to keep");
    if (kind == files::Kind::Directory) return fail("it is a directory, which no save replaces");
    const std::string kept = source + ".unreadable";
    // Slot 0 is name.unreadable, slot 1 name.unreadable.1, and so on.
    auto slot = [&](int n) { return n == 0 ? kept : kept + "." + std::to_string(n); };
    // Oldest first, each a place further; a directory in a slot just stops that one move.
    files::removeIn(dir, slot(kKept - 1).c_str());
    // With kKept at 3, .2 has just been removed; now .1 becomes .2 and the plain name becomes .1,
    // which frees slot 0. Going upwards would overwrite each copy before it moved. Results are
    // ignored, as empty slots are normal.
    for (int n = kKept - 1; n > 0; --n) files::renameIn(dir, slot(n - 1).c_str(), slot(n).c_str());
    if (!files::renameIn(dir, source.c_str(), kept.c_str()))
        return fail("cannot move it to " + kept + ": " + files::errnoText());
    return pathOf(kept);
}

void Storage::removeLeftovers(std::string_view name) {
    if (access_ != Access::ReadWrite || !isValidName(name)) return;
    waitIdle();  // never the temporary file of a save being written
    files::Descriptor folder = files::openFolder(folder_);
    if (!folder.valid()) return;
    // Must match the suffix fileNamed() gives temporary files.
    const std::string temp = std::string(name) + ".tmp";
    // Looked up before the removal, since it decides whether the log calls this an unfinished save
    // or something unexpected. A directory is left alone.
    const files::Kind kind = files::kindAt(folder.get(), temp.c_str());
    if (kind == files::Kind::Missing || kind == files::Kind::Directory) return;
    if (!files::removeIn(folder.get(), temp.c_str())) return;
    if (kind == files::Kind::Regular)
        log::info("storage: removed " + pathOf(temp) + ", left by a save that did not finish");
    else
        log::warn("storage: removed " + std::string(files::kindName(kind)) + " at " + pathOf(temp) +
                  ", where a save writes its temporary file");
}

}  // namespace eng
