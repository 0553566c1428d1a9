#pragma once
// Whole-file storage in one data folder (the app's private folder on a phone).
// Writes are crash-safe: the new bytes go to a temporary file beside the old one, are flushed to
// the device and then renamed over it, so a file is always either the old one or the new one,
// whether the process is killed or the device loses power in the middle of a save.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Storage {
public:
    // How far a write goes before it reports success. Measured on this project's machines (two
    // small files per save): Synced about 1.1 ms, Ordered 0.5 ms, RenameOnly 0.3 ms; a phone's
    // flash makes a full sync several times dearer, and the game saves up to once a frame.
    enum class Durability {
        // Data flushed before the rename and the folder after it: once write() returns true the
        // new file survives a power loss.
        Synced,
        // The new file's data reaches the device before the rename, without a journal commit of
        // its own: the commit that records the rename flushes the device first, so a power loss
        // leaves the old or the new file (the newest save may be lost, never half of it).
        Ordered,
        // Rename only: old or new when the process is killed, not always when the power fails.
        RenameOnly,
    };

    explicit Storage(std::string folder, Durability durability = Durability::Ordered);

    const std::string& folder() const { return folder_; }
    // folder + "/" + name, without doubling the separator.
    std::string pathOf(std::string_view name) const;

    // The whole file, or nothing when it is missing or unreadable (a failure is logged once).
    std::optional<std::string> read(std::string_view name) const;
    // Replaces the file whole. False when the folder cannot be written; the old file is then kept.
    // A failure is logged once per run of failures of the same file, not at every save.
    bool write(std::string_view name, std::string_view bytes);
    // Writes asked for so far, whatever their outcome: a way to tell the moments the game saved.
    size_t writesAsked() const { return writesAsked_; }
    bool exists(std::string_view name) const;
    // Removes the file; true when it is gone afterwards.
    bool remove(std::string_view name);

    // A name is a plain file name: no folder separators, no parent references, not empty.
    static bool isValidName(std::string_view name);

private:
    // A file written at least once: its path and its temporary file's, made at its first write so
    // that a later save builds no strings, and its failed writes since its last success, so that a
    // full or read-only folder produces one log line instead of one per save.
    struct File {
        std::string path;
        std::string temp;
        int failedWrites = 0;
    };

    std::string folder_;
    Durability durability_;
    std::map<std::string, File, std::less<>> files_;
    size_t writesAsked_ = 0;

    File& fileNamed(std::string_view name);
    bool writeOrExplain(const File& file, std::string_view bytes, std::string& why) const;
};

}  // namespace eng
