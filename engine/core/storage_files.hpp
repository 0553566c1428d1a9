#pragma once
// The file-system calls under the storage, each made safe for a folder that is outside input: anyone
// may have put a link, a FIFO, a device or a huge file at any name in it. Nothing here follows a link
// inside the folder, blocks on a special file or reads more than it was allowed to.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::storage_files {

// File-system calls made by this thread through these helpers: the frame's thread must make none.
std::size_t callsOnThisThread();

// Closes the descriptor on every path out of a scope.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    // Closes now and reports whether the close itself failed (a late write error shows here).
    bool close();

private:
    int fd_ = -1;
};

// What a name of a folder holds, the name itself, never what a link there points to.
enum class Kind { Missing, Regular, Directory, Link, Special };
Kind kindAt(int folder, const char* name);
const char* kindName(Kind kind);

// The folder as a descriptor for the *at calls (a link naming the folder itself is followed: the
// player or the system chose it). Invalid with errno set when it cannot be opened.
Descriptor openFolder(const std::string& path);

struct ReadResult {
    enum class Outcome { Read, Missing, Unreadable };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string why;  // for Unreadable
};
// The whole of a regular file of at most limit bytes. A link, a FIFO, a device or a folder at the
// name is Unreadable at once, without blocking. followLink lets a path the user typed be a link.
ReadResult readRegular(int folder, const char* name, std::size_t limit, bool followLink = false);

// A new file at name, created for writing, never through a link or into a file already there:
// whatever non-folder holds the name is removed first (its kind in *removed when it was not a
// regular file, so that the caller can say so). Invalid with why set on failure.
Descriptor createNew(int folder, const char* name, std::string& why, Kind* removed = nullptr);

bool writeAll(int fd, std::string_view bytes);
// The data of the file on the device, waited for, without a journal commit of its own.
bool writeOutData(int fd);
bool syncData(int fd);
bool syncAll(int fd);
bool renameIn(int folder, const char* from, const char* to);
bool removeIn(int folder, const char* name);

std::string errnoText();

}  // namespace eng::storage_files
