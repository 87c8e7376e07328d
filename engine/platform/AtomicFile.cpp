// Temporary file, fsync and rename on POSIX; bounded whole-file reads.
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Reads errno, so it has to run straight after the failed call, before another system call can
// change the value.
std::string Describe(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

// "save.dat" gives ".", "/save.dat" gives "/" and "/data/save.dat" gives "/data".
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes,
                       std::string& error) {
    // The temporary file sits beside the target because rename cannot cross file systems. Within
    // one, it replaces the target in a single step, so a reader finds either the old content or
    // the new, and a failure before it leaves the old file untouched.
    std::string temporary = path + ".tmp-XXXXXX";
    // mkstemp writes the chosen name over the six X's, so `temporary` holds the real path from
    // here on.
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = Describe("cannot create a temporary file for", path);
        return false;
    }
    bool done = FillTemporary(fd, temporary, path, bytes, error);
    if (done && rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path);
        done = false;
    }
    if (!done) {
        // The error text is already built, so a change of errno by unlink does no harm.
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string& error) {
    // Views the characters as bytes without a copy. The length comes from the view, so embedded
    // zero bytes are written too.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return Write(path, std::span<const std::uint8_t>(data, text.size()), error);
}

bool AtomicFile::Read(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                      std::size_t maxBytes) {
    // For callers that need only the message; the kind of failure is dropped.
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

bool AtomicFile::WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // One call may take only part of the data: if 4096 of 10000 bytes are written, the pointer
        // moves on and 5904 remain. A call interrupted by a signal is repeated with the same
        // arguments.
        ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written counts as failure too, since repeating it could loop forever.
        if (done <= 0) {
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

// Writes, flushes and closes the temporary file; mkstemp makes it private, so it takes the
// permissions of the file it replaces.
bool AtomicFile::FillTemporary(int fd, const std::string& temporary, const std::string& target,
                               std::span<const std::uint8_t> bytes, std::string& error) {
    struct stat existing {};
    // The mask keeps the permission bits and drops the file type, so 0100600 becomes 0600. A new
    // file gets 0644, and as fchmod ignores the umask, that is exactly what it has.
    mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
    // The content is written and synced before Write renames the file; otherwise a crash could
    // leave the target's name on incomplete data.
    bool done = WriteAll(fd, bytes.data(), bytes.size());
    if (!done) {
        error = Describe("cannot write", temporary);
    } else if (fchmod(fd, mode) != 0 || fsync(fd) != 0) {
        error = Describe("cannot flush", temporary);
        done = false;
    }
    // The descriptor is closed on each path, but a close error is reported only when nothing
    // failed earlier, so the first cause is kept.
    if (close(fd) != 0 && done) {
        error = Describe("cannot close", temporary);
        done = false;
    }
    return done;
}

// Makes the rename itself durable; not every file system allows it, so failure is ignored.
void AtomicFile::SyncFolder(const std::string& path) {
    int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    // Asks about the open descriptor, not the path, so the checks apply to the very file that will
    // be read even if the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        failure = ReadFailure::Unreadable;
        error = Describe("cannot read", path);
    } else if (!S_ISREG(info.st_mode)) {
        failure = ReadFailure::NotRegularFile;
        error = "cannot read '" + path + "': not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        // A file of exactly maxBytes is still accepted.
        failure = ReadFailure::TooLarge;
        error = "cannot read '" + path + "': " + std::to_string(info.st_size) +
                " bytes is more than the limit of " + std::to_string(maxBytes);
    } else {
        size = static_cast<std::size_t>(info.st_size);
        // The caller now owns the descriptor and must close it. The failed branches fall through
        // to the close below.
        return fd;
    }
    close(fd);
    return -1;
}

// Returns true at an early end of file as well, with `filled` below `size`; only a read error
// gives false.
bool AtomicFile::ReadAll(int fd, char* data, std::size_t size, std::size_t& filled) {
    filled = 0;
    while (filled < size) {
        ssize_t got = ::read(fd, data + filled, size - filled);
        // Interrupted before any byte arrived, so the same read is simply repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

// Serves both vectors and strings, as it needs only resize and data. The content is gathered in a
// local buffer, so `out` stays unchanged on failure.
template <typename Buffer>
bool AtomicFile::ReadInto(const std::string& path, Buffer& out, ReadFailure& failure,
                          std::string& error, std::size_t maxBytes) {
    failure = ReadFailure::None;
    std::size_t size = 0;
    int fd = OpenForRead(path, maxBytes, size, failure, error);
    if (fd < 0) {
        return false;
    }
    Buffer buffer;
    // OpenForRead has already checked the size, so this allocates no more than maxBytes. Bytes
    // added to the file afterwards are not read.
    buffer.resize(size);
    std::size_t filled = 0;
    bool done = ReadAll(fd, reinterpret_cast<char*>(buffer.data()), size, filled);
    if (!done) {
        failure = ReadFailure::Unreadable;
        // Described before close, which could change errno.
        error = Describe("cannot read", path);
    }
    close(fd);
    if (!done) {
        return false;
    }
    // If the file shrank after its size was taken, say from 100 bytes to 60, the unfilled tail is
    // cut off.
    buffer.resize(filled);
    out = std::move(buffer);
    return true;
}

}  // namespace engine
