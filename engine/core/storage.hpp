#pragma once
// Whole-file storage in one data folder (the app's private folder on a phone).
//
// Writes are crash-safe: the new bytes go to a temporary file beside the old one, are flushed to
// the device and then renamed over it, so a file is always either the old one or the new one,
// whether the process is killed or the device loses power in the middle of a save.
//
// Writes leave the caller's thread: write() copies the bytes into the file's slot and a writer
// thread of the storage does the file system's work. A newer write of a file replaces one the
// writer has not begun, so a caller may write as often as once a frame and costs the frame neither
// I/O nor, once warm, an allocation. drain() waits until everything handed over is done: call it
// where the game must not go on before its saves are on the device (backgrounding, quitting, a
// scene change) and in tests before looking at the files.
//
// The folder is outside input: no name in it is ever followed as a link, opened when it is not a
// regular file, read beyond a limit, or written through anything already there.

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

class Storage {
public:
    // How far a write goes before it counts as done. Measured on this project's machines (two
    // small files per save): Synced about 1.1 ms, Ordered 0.5 ms, RenameOnly 0.3 ms, all of it on
    // the writer thread.
    enum class Durability {
        // Data synced before the rename and the folder after it: once done, the new file survives
        // a power loss. The game's level.
        Synced,
        // The new file's data reaches the device before the rename, without a journal commit of
        // its own: a power loss leaves the old or the new file on file systems that order the
        // rename's commit after the data (the newest save may be lost, never half of it).
        Ordered,
        // Rename only: old or new when the process is killed, not always when the power fails.
        RenameOnly,
    };
    // What the storage may do with its folder.
    enum class Access {
        ReadWrite,
        // Reads only; writes are refused without a word (the game has said once that it runs
        // without saving): a read-only or full folder, or one that another copy of the game holds.
        ReadOnly,
        // No folder at all: nothing is read, nothing written.
        None,
    };
    // Where writes happen: on the storage's writer thread (the game), or on the caller's (tools).
    enum class Writer { Thread, Caller };

    struct Options {
        Durability durability = Durability::Synced;
        Access access = Access::ReadWrite;
        Writer writer = Writer::Thread;
    };

    // The room a file's slot starts with: a save that grows keeps handing over without allocating.
    static constexpr std::size_t kSlotRoom = 4096;
    // Far above any real save (a few kilobytes), far below what would hurt a phone.
    static constexpr std::size_t kReadLimit = 1 << 20;

    explicit Storage(std::string folder, Options options);
    explicit Storage(std::string folder, Durability durability = Durability::Synced)
        : Storage(std::move(folder), Options{durability, Access::ReadWrite, Writer::Thread}) {}
    // Finishes every write handed over.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::string& folder() const { return folder_; }
    Access access() const { return access_; }
    bool canWrite() const { return access_ == Access::ReadWrite; }
    // folder + "/" + name, without doubling the separator.
    std::string pathOf(std::string_view name) const;

    struct Read {
        enum class Outcome { Read, Missing, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::string bytes;
        std::string why;  // for Unreadable: what is wrong with it
    };
    // The whole file, without logging. Writes handed over before are done first.
    Read load(std::string_view name, std::size_t limit = kReadLimit) const;
    // The whole file, or nothing when it is missing or unreadable (an unreadable file is logged).
    std::optional<std::string> read(std::string_view name) const;
    // Something is at the name (a file, or anything that is in the way of one).
    bool exists(std::string_view name) const;

    // Replaces the file whole. With the writer thread: true once the bytes are handed over; a
    // failure is logged by the writer and the next write of the file tries again. On the
    // caller's thread: false when the file could not be written (the old file is then kept).
    // Failures are logged once per run of failures of the same file, not at every save.
    bool write(std::string_view name, std::string_view bytes);
    // Waits until every write handed over is done; false when one of them failed since the
    // last drain. Safe from any thread.
    bool drain();
    // Nothing handed over waits or is being written.
    bool idle() const;
    // Writes asked for so far, whatever their outcome: a way to tell the moments the game saved.
    size_t writesAsked() const { return writesAsked_; }

    // Removes the file; true when it is gone afterwards.
    bool remove(std::string_view name);
    // Moves an unreadable file out of the way of the next save, to name.unreadable; up to kKept
    // earlier ones are kept as name.unreadable.1, .2 (the oldest beyond goes). The kept name, or
    // nothing when there was nothing to keep or it could not be moved (why says so).
    static constexpr int kKept = 3;
    std::optional<std::string> keepAside(std::string_view name, std::string* why = nullptr);
    // Removes the temporary file a save of name leaves when the process is killed during it.
    void removeLeftovers(std::string_view name);

    // A name is a plain file name: no folder separators, no parent references, not empty.
    static bool isValidName(std::string_view name);

private:
    // A file written at least once. Its names are made at its first write so that a later save
    // builds no strings; its slot holds the newest bytes not yet taken by the writer.
    struct File {
        std::string name;
        std::string temp;
        std::string path;
        std::string tempPath;
        // Guarded by mutex_: the bytes handed over and whether the file waits in queue_.
        std::string pending;
        bool queued = false;
        // The writer's own: the bytes it writes, and failed writes since the last success (a
        // full or read-only folder gives one log line, not one per save).
        std::string writing;
        int failedWrites = 0;
    };

    std::string folder_;
    Durability durability_;
    Access access_;
    Writer writer_;
    std::map<std::string, File, std::less<>> files_;
    size_t writesAsked_ = 0;
    bool noThread_ = false;  // the writer thread could not be started: the caller writes

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the writer: work or stop
    mutable std::condition_variable idle_;  // drainers: nothing queued, nothing in flight
    std::vector<File*> queue_;
    bool busy_ = false;
    bool failed_ = false;
    bool stop_ = false;
    std::thread thread_;

    File& fileNamed(std::string_view name);
    // False when no writer thread can be had: the caller then writes the file itself.
    bool handOver(File& file, std::string_view bytes);
    void runWriter();
    // The crash-safe replace of one file; logs its failure. Called on the writer's thread.
    bool replace(File& file, std::string_view bytes);
    bool replaceOrExplain(const File& file, std::string_view bytes, std::string& why, bool& previousKept) const;
    void waitIdle() const;
};

}  // namespace eng
