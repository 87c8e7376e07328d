// Temporary file, fsync and rename on POSIX; bounded whole-file reads.
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Reads errno, so it must run straight after the failing call, before a close or unlink can change
// it.
std::string Describe(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes,
                       std::string& error) {
    // mkstemp overwrites the six X's in place with a unique name. The file lies beside the target
    // because rename cannot cross file systems.
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = Describe("cannot create a temporary file for", path);
        return false;
    }
    const OpenFile file{fd, temporary};
    const bool filled = FillOpen(fd, temporary, path, bytes, error);
    // FillOpen leaves the descriptor open when it fails, while Flush closes it whatever happens,
    // so only a failed fill is closed here.
    if (!filled)
        close(fd);
    // The contents must reach the disk before the rename; otherwise a crash could leave the
    // target's name on a file whose data was never written.
    bool done = filled && Flush(std::span<const OpenFile>(&file, 1), error);
    if (done && rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path);
        done = false;
    }
    if (!done) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string& error) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return Write(path, std::span<const std::uint8_t>(data, text.size()), error);
}

bool AtomicFile::Read(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                      std::size_t maxBytes) {
    ReadFailure failure = ReadFailure::None;
    return ReadInto(path, bytes, failure, error, maxBytes);
}

bool AtomicFile::Read(const std::string& path, std::string& text, std::string& error,
                      std::size_t maxBytes) {
    ReadFailure failure = ReadFailure::None;
    return ReadInto(path, text, failure, error, maxBytes);
}

bool AtomicFile::Read(const std::string& path, std::vector<std::uint8_t>& bytes,
                      ReadFailure& failure, std::string& error, std::size_t maxBytes) {
    return ReadInto(path, bytes, failure, error, maxBytes);
}

// `save.dat` gives `.`, `/save.dat` gives `/` and `/a/b/save.dat` gives `/a/b`.
std::string AtomicFile::FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool AtomicFile::WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    // write may take only part of the data: if 6 of 10 bytes go out, data moves on by 6 and the
    // next turn offers the last 4.
    while (size > 0) {
        ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, so a descriptor that takes nothing cannot keep the loop
        // running.
        if (done <= 0) {
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool AtomicFile::Fill(const std::string& path, const std::string& target,
                      std::span<const std::uint8_t> bytes, OpenFile& file, std::string& error) {
    // A link planted under the name is not followed: the bytes go nowhere but the folder. A file
    // that is there is written over, not emptied first, so its blocks serve again.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = Describe("cannot create", path);
        return false;
    }
    if (!FillOpen(fd, path, target, bytes, error)) {
        close(fd);
        unlink(path.c_str());
        return false;
    }
    // The open descriptor passes to the caller, who must hand it to Flush to have it synced and
    // closed.
    file = {fd, path};
    return true;
}

// The file is made private, so it takes the permissions of the file it will replace.
bool AtomicFile::FillOpen(int fd, const std::string& path, const std::string& target,
                          std::span<const std::uint8_t> bytes, std::string& error) {
    struct stat existing {};
    // The mask keeps the permission, set-id and sticky bits and drops the file type. A target that
    // cannot be examined, such as one not there yet, gives 0644.
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
    // Truncation cuts what an older, longer file leaves behind: 60 bytes written over 100 would
    // otherwise keep the last 40. On a fresh temporary file it changes nothing.
    if (!WriteAll(fd, bytes.data(), bytes.size()) ||
        ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = Describe("cannot write", path);
        return false;
    }
    // Follows the writing, since a write can clear set-id bits, and unlike the mode given to open
    // it is not cut by the umask.
    if (fchmod(fd, mode) != 0) {
        error = Describe("cannot set the permissions of", path);
        return false;
    }
    return true;
}

// Every file is closed, whatever fails; the first failure is the one told.
bool AtomicFile::Flush(std::span<const OpenFile> files, std::string& error) {
#ifdef __linux__
    // Starts writeback on all the files, from offset 0 to the end, without waiting for it to
    // finish. Its result is ignored because the fsync below is what decides success.
    for (const OpenFile& file : files)
        sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    bool done = true;
    for (const OpenFile& file : files) {
        // fsync stands before the done test so that it still runs for files after a failure; the
        // test only keeps later errors from replacing the first.
        if (fsync(file.fd) != 0 && done) {
            error = Describe("cannot flush", file.path);
            done = false;
        }
        if (close(file.fd) != 0 && done) {
            error = Describe("cannot close", file.path);
            done = false;
        }
    }
    return done;
}

void AtomicFile::SyncFolderOf(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// A regular file no larger than maxBytes, open for reading; -1 (and error) otherwise. It is
// opened non-blocking, as opening a FIFO would otherwise wait for a writer that never comes;
// the flag changes nothing for reads of a regular file.
int AtomicFile::OpenForRead(const std::string& path, std::size_t maxBytes, std::size_t& size,
                            ReadFailure& failure, std::string& error) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = ReadFailure::Unreadable;
        error = Describe("cannot open", path);
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        failure = ReadFailure::Unreadable;
        error = Describe("cannot read", path);
    } else if (!S_ISREG(info.st_mode)) {
        failure = ReadFailure::NotRegularFile;
        error = "cannot read '" + path + "': not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        failure = ReadFailure::TooLarge;
        error = "cannot read '" + path + "': " + std::to_string(info.st_size) +
                " bytes is more than the limit of " + std::to_string(maxBytes);
    } else {
        size = static_cast<std::size_t>(info.st_size);
        return fd;
    }
    close(fd);
    return -1;
}

bool AtomicFile::ReadAll(int fd, char* data, std::size_t size, std::size_t& filled) {
    filled = 0;
    while (filled < size) {
        ssize_t got = ::read(fd, data + filled, size - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        // End of file before size bytes, such as when the file shrank after it was measured, is a
        // success with a smaller filled.
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

template <typename Buffer>
bool AtomicFile::ReadInto(const std::string& path, Buffer& out, ReadFailure& failure,
                          std::string& error, std::size_t maxBytes) {
    failure = ReadFailure::None;
    std::size_t size = 0;
    int fd = OpenForRead(path, maxBytes, size, failure, error);
    if (fd < 0) {
        return false;
    }
    // Filled apart from out, so a failed read leaves the caller's data as it was.
    Buffer buffer;
    buffer.resize(size);
    std::size_t filled = 0;
    bool done = ReadAll(fd, reinterpret_cast<char*>(buffer.data()), size, filled);
    if (!done) {
        failure = ReadFailure::Unreadable;
        error = Describe("cannot read", path);
    }
    close(fd);
    if (!done) {
        return false;
    }
    // Drops the unread tail: a file measured at 100 bytes that ended at 80 gives 80. Bytes added
    // beyond the measured size are not read.
    buffer.resize(filled);
    out = std::move(buffer);
    return true;
}

}  // namespace engine
