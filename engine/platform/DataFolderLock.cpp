#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Describe(const std::string& what, const std::string& path, int number) {
    return what + " '" + path + "': " + std::strerror(number);
}

// Read-only, yet open to reading: a folder that cannot even be read is a failure.
bool FolderIsReadOnly(const std::string& folder, int number) {
    if (number == EROFS) {
        return true;
    }
    return (number == EACCES || number == EPERM) && access(folder.c_str(), R_OK | X_OK) == 0;
}

bool SystemHasNoLocks(int number) {
    return number == ENOLCK || number == EOPNOTSUPP || number == ENOSYS;
}

}  // namespace

// The lock file is never deleted: removing it while another process waits on it would let two
// processes hold locks on different files of the same name.
DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    Release();
    std::string path = folder + "/" + FILE_NAME;
    int opened = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (opened < 0) {
        int number = errno;
        error = Describe("cannot open the lock file", path, number);
        return FolderIsReadOnly(folder, number) ? Result::Unavailable : Result::Failed;
    }
    struct stat info {};
    if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(opened);
        error = "the lock file '" + path + "' is not a regular file";
        return Result::Failed;
    }
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        int number = errno;
        close(opened);
        if (number == EWOULDBLOCK) {
            error = "'" + folder + "' is in use by another running copy";
            return Result::HeldElsewhere;
        }
        error = Describe("cannot lock", path, number);
        return SystemHasNoLocks(number) ? Result::Unavailable : Result::Failed;
    }
    fd = opened;
    return Result::Taken;
}

void DataFolderLock::Release() {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace engine
