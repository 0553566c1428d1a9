/*
 * Works on files by name inside a folder that is already open, so a read, a new file, a rename or
 * a removal stays with that folder even if its path changes. Reads check the opened file itself
 * and cap what they load; creation clears the name first and then insists on a new file. Failure
 * comes back as false, an invalid descriptor or a filled why. Where errno carries the reason, it
 * has to be read before another call overwrites it.
 */
#include "engine/core/storage_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace eng::storage_files {
namespace {

thread_local std::size_t calls = 0;

// Every call below goes through here, so that a test can tell which thread touched the disk.
template <class Call>
auto counted(Call&& call) {
    // Counted before the call, so failed and retried calls count too and errno is left as the call
    // set it.
    ++calls;
    return call();
}

Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return Kind::Regular;
    if (S_ISDIR(mode)) return Kind::Directory;
    if (S_ISLNK(mode)) return Kind::Link;
    return Kind::Special;
}

}  // namespace

std::size_t callsOnThisThread() { return calls; }

std::string errnoText() { return std::strerror(errno); }

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Without this test a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

// Gives up ownership without closing: the caller must close what it gets.
int Descriptor::release() { return std::exchange(fd_, -1); }

bool Descriptor::close() {
    // The number is forgotten before closing, even if the close fails. A second close, or the
    // destructor, then does nothing and returns true, rather than closing a number the system may
    // have reused.
    const int fd = release();
    return fd < 0 || counted([fd] { return ::close(fd); }) == 0;
}

Kind kindAt(int folder, const char* name) {
    struct stat st {};
    // Any failure counts as Missing, not just an absent name: a folder that may not be searched
    // gives the same answer.
    if (counted([&] { return ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW); }) != 0) return Kind::Missing;
    return kindOf(st.st_mode);
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Missing: return "nothing";
        case Kind::Regular: return "a regular file";
        case Kind::Directory: return "a directory";
        case Kind::Link: return "a symbolic link";
        case Kind::Special: return "a special file";
    }
    return "?";
}

Descriptor openFolder(const std::string& path) {
    // An empty path means the current folder; open would refuse an empty string.
    const char* p = path.empty() ? "." : path.c_str();
    return Descriptor(counted([p] { return ::open(p, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

ReadResult readRegular(int folder, const char* name, std::size_t limit, bool followLink) {
    ReadResult result;
    // O_NONBLOCK keeps the open from waiting for a FIFO's other end, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW);
    Descriptor file(counted([&] { return ::openat(folder, name, flags); }));
    if (!file.valid()) {
        // With followLink, a link whose target is gone also ends here, as Missing.
        if (errno == ENOENT) return result;
        // Saved now because kindAt makes a call of its own that may change errno.
        const int error = errno;
        result.outcome = ReadResult::Outcome::Unreadable;
        const Kind kind = kindAt(folder, name);
        if (kind != Kind::Regular && kind != Kind::Missing)
            result.why = std::string("it is ") + kindName(kind) + ", not a regular file";
        else
            result.why = std::string("cannot open it: ") + std::strerror(error);
        return result;
    }
    // Set ahead, so each early return below needs only its why.
    result.outcome = ReadResult::Outcome::Unreadable;
    struct stat st {};
    // Asks the open descriptor, not the name, so type and size belong to the file being read even
    // if the name has since been replaced.
    if (counted([&] { return ::fstat(file.get(), &st); }) != 0) {
        result.why = "cannot look at it: " + errnoText();
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.why = std::string("it is ") + kindName(kindOf(st.st_mode)) + ", not a regular file";
        return result;
    }
    auto tooLong = [&](std::size_t size) {
        result.why = "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " it may";
        return result;
    };
    if (static_cast<std::size_t>(st.st_size) > limit) return tooLong(static_cast<std::size_t>(st.st_size));
    // The size may change under us: never read past the limit, whatever fstat said.
    result.bytes.resize(std::min(static_cast<std::size_t>(st.st_size), limit) + 1);
    // The buffer has one byte more than expected, to notice growth. With a limit of 100 and a
    // 40-byte file it is 41: 40 bytes arrive, then a read into the last byte returns 0. If the
    // file grew and filled all 41, the buffer becomes min(101, 4178) = 101, and a 101st byte means
    // too long.
    std::size_t have = 0;
    for (;;) {
        if (have == result.bytes.size()) {
            if (have > limit) return tooLong(have);
            result.bytes.resize(std::min(limit + 1, have * 2 + 4096));
        }
        const ssize_t n =
            counted([&] { return ::read(file.get(), result.bytes.data() + have, result.bytes.size() - have); });
        if (n < 0) {
            if (errno == EINTR) continue;
            result.why = "cannot read it: " + errnoText();
            result.bytes.clear();
            return result;
        }
        // Zero can only mean end of file, since a full buffer was enlarged or refused above and no
        // read asks for zero bytes.
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > limit) return tooLong(have);
    result.bytes.resize(have);
    result.outcome = ReadResult::Outcome::Read;
    return result;
}

Descriptor createNew(int folder, const char* name, std::string& why, Kind* removed) {
    const Kind there = kindAt(folder, name);
    if (there == Kind::Directory) {
        why = "it is a directory";
        return Descriptor();
    }
    if (there != Kind::Missing) {
        // ENOENT means the name was freed since the look, which is just as good.
        if (!removeIn(folder, name) && errno != ENOENT) {
            why = "cannot remove what holds the name: " + errnoText();
            return Descriptor();
        }
        if (removed && there != Kind::Regular) *removed = there;
    }
    // O_EXCL makes this fail if something took the name again after the removal. Only the owner
    // may read or write the file.
    Descriptor file(counted(
        [&] { return ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600); }));
    if (!file.valid()) why = "cannot create it: " + errnoText();
    return file;
}

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = counted([&] { return ::write(fd, p, left); });
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the bytes, so the loop goes on from where it stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeOutData(int fd) {
    // Offset 0 with length 0 covers the file to its end.
    const unsigned flags = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    if (counted([&] { return ::sync_file_range(fd, 0, 0, flags); }) == 0) return true;
    // A file system that cannot do that alone gets a full data flush instead.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == ESPIPE) return syncData(fd);
    return false;
}

bool syncData(int fd) { return counted([fd] { return ::fdatasync(fd); }) == 0; }
bool syncAll(int fd) { return counted([fd] { return ::fsync(fd); }) == 0; }

bool renameIn(int folder, const char* from, const char* to) {
    // A file already at the new name is replaced in one step.
    return counted([&] { return ::renameat(folder, from, folder, to); }) == 0;
}

bool removeIn(int folder, const char* name) { return counted([&] { return ::unlinkat(folder, name, 0); }) == 0; }

}  // namespace eng::storage_files
