/*
 * Takes the folder's lock in stages: open the folder, clear a link or special file from the lock's
 * name, open or create the file, then flock it. The result carries the open descriptor, so the
 * lock lasts as long as the FolderLock it was moved into. Outcome starts as Unavailable, so an
 * early failure sets only why.
 */
#include "engine/core/storage_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/core/log.hpp"

namespace eng {

namespace files = storage_files;

FolderLock FolderLock::take(const std::string& folder, bool create) {
    FolderLock lock;
    files::Descriptor dir = files::openFolder(folder);
    if (!dir.valid()) {
        lock.why_ = "cannot open " + folder + ": " + files::errnoText();
        return lock;
    }
    const files::Kind kind = files::kindAt(dir.get(), kLockFileName);
    if (kind == files::Kind::Missing && !create) {
        lock.outcome_ = Outcome::Held;
        return lock;
    }
    // A link or a special file at the lock's name is nobody's lock: it goes, and a file is made.
    if (kind == files::Kind::Link || kind == files::Kind::Special) {
        if (!create) {
            lock.outcome_ = Outcome::Held;
            return lock;
        }
        if (files::removeIn(dir.get(), kLockFileName))
            log::warn("storage: removed " + std::string(files::kindName(kind)) + " at " + folder + "/" + kLockFileName +
                      ", where the game keeps its lock");
    }
    // O_CLOEXEC matters here: a program started by this process would otherwise inherit the
    // descriptor and could keep the lock after the game ends.
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (create ? O_CREAT : 0);
    lock.fd_ = files::Descriptor(::openat(dir.get(), kLockFileName, flags, 0600));
    if (!lock.fd_.valid()) {
        lock.why_ = "cannot open " + folder + "/" + kLockFileName + ": " + files::errnoText();
        return lock;
    }
    struct stat st {};
    // Checked again on the opened file, because the name may have changed hands since kindAt.
    if (::fstat(lock.fd_.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        lock.why_ = folder + "/" + kLockFileName + " is not a regular file";
        lock.fd_.close();
        return lock;
    }
    // The lock belongs to this opening of the file, so a second take within the same process is
    // InUse as well.
    if (::flock(lock.fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        lock.outcome_ = errno == EWOULDBLOCK ? Outcome::InUse : Outcome::Unavailable;
        lock.why_ = errno == EWOULDBLOCK ? "another copy of the game is using it"
                                         : "cannot lock " + folder + "/" + kLockFileName + ": " + files::errnoText();
        lock.fd_.close();
        return lock;
    }
    lock.outcome_ = Outcome::Held;
    return lock;
}

}  // namespace eng
