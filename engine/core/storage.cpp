#include "engine/core/storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.hpp"

namespace eng {
namespace {

std::string errnoText() { return std::strerror(errno); }

// Closes the descriptor on every path out of a scope.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now and reports whether the close itself failed (a late write error shows here).
    bool close() {
        int f = std::exchange(fd, -1);
        return f < 0 || ::close(f) == 0;
    }
};

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Sends the file's data to the device and waits for it, without a journal commit. A file system
// that cannot do that alone gets a full data flush instead.
bool writeOut(int fd) {
    const unsigned flags = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    if (::sync_file_range(fd, 0, 0, flags) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == ESPIPE) return ::fdatasync(fd) == 0;
    return false;
}

}  // namespace

Storage::Storage(std::string folder, Durability durability)
    : folder_(std::move(folder)), durability_(durability) {}

bool Storage::isValidName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string Storage::pathOf(std::string_view name) const {
    std::string path = folder_;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

bool Storage::exists(std::string_view name) const {
    if (!isValidName(name)) return false;
    struct stat st {};
    return ::stat(pathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Storage::read(std::string_view name) const {
    if (!isValidName(name)) {
        log::error("storage: refused to read \"" + std::string(name) + "\": not a plain file name");
        return std::nullopt;
    }
    const std::string path = pathOf(name);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) {
        if (errno != ENOENT) log::error("storage: cannot open " + path + " for reading: " + errnoText());
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    for (;;) {
        ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            log::error("storage: cannot read " + path + ": " + errnoText());
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

Storage::File& Storage::fileNamed(std::string_view name) {
    auto found = files_.find(name);
    if (found == files_.end()) {
        std::string path = pathOf(name);
        std::string temp = path + ".tmp";
        found = files_.emplace(std::string(name), File{std::move(path), std::move(temp)}).first;
    }
    return found->second;
}

bool Storage::writeOrExplain(const File& target, std::string_view bytes, std::string& why) const {
    const std::string& temp = target.temp;
    const std::string& path = target.path;
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.fd < 0) {
        why = "cannot create " + temp + ": " + errnoText();
        return false;
    }
    bool ok = writeAll(file.fd, bytes);
    if (!ok) why = "cannot write " + temp + ": " + errnoText();
    if (ok && durability_ == Durability::Synced && ::fdatasync(file.fd) != 0) {
        why = "cannot flush " + temp + ": " + errnoText();
        ok = false;
    }
    if (ok && durability_ == Durability::Ordered && !writeOut(file.fd)) {
        why = "cannot write out " + temp + ": " + errnoText();
        ok = false;
    }
    if (!file.close() && ok) {
        why = "cannot close " + temp + ": " + errnoText();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = "cannot replace " + path + ": " + errnoText();
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (durability_ == Durability::Synced) {
        // The rename is done; a folder that cannot be synced only weakens the power-loss promise.
        FileDescriptor dir(::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd >= 0) ::fsync(dir.fd);
    }
    return true;
}

bool Storage::write(std::string_view name, std::string_view bytes) {
    ++writesAsked_;
    if (!isValidName(name)) {
        log::error("storage: refused to write \"" + std::string(name) + "\": not a plain file name");
        return false;
    }
    File& file = fileNamed(name);
    std::string why;  // stays empty, and so off the heap, unless the write fails
    if (!writeOrExplain(file, bytes, why)) {
        if (file.failedWrites++ == 0)
            log::error("storage: " + why + "; the previous file is kept (further failures of this file are counted, not logged, until it saves again)");
        return false;
    }
    if (file.failedWrites > 0) {
        log::info("storage: " + file.path + " saved again after " + std::to_string(file.failedWrites) + " failed write(s)");
        file.failedWrites = 0;
    }
    return true;
}

bool Storage::remove(std::string_view name) {
    if (!isValidName(name)) return false;
    return ::unlink(pathOf(name).c_str()) == 0 || errno == ENOENT;
}

}  // namespace eng
