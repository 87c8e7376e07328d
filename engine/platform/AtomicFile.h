// Whole-file writes that leave either the old file or the new one, never a torn mix, and
// whole-file reads with a size bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
  public:
    static constexpr std::size_t DEFAULT_MAX_READ_BYTES = 64 * 1024 * 1024;

    // Why a read failed: the file could not be opened or read at all, or it was opened and
    // holds nothing a file of ours can be (not a regular file, or larger than the bound).
    enum class ReadFailure { None, Unreadable, NotRegularFile, TooLarge };

    // Writes to a temporary file beside the target, flushes it to disk and renames it over
    // the target. On failure the target is untouched, the temporary file is gone and error
    // says why.
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error);
    static bool Write(const std::string& path, std::string_view text, std::string& error);

    // Reads the whole file; refuses (with error) one larger than maxBytes and anything that
    // is not a regular file, without waiting on a FIFO or a device.
    static bool Read(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                     std::size_t maxBytes = DEFAULT_MAX_READ_BYTES);
    static bool Read(const std::string& path, std::string& text, std::string& error,
                     std::size_t maxBytes = DEFAULT_MAX_READ_BYTES);
    // The same, also saying what kind of failure it was.
    static bool Read(const std::string& path, std::vector<std::uint8_t>& bytes,
                     ReadFailure& failure, std::string& error,
                     std::size_t maxBytes = DEFAULT_MAX_READ_BYTES);

    // The steps of Write, for replacing several files as one.
    struct OpenFile {
        int fd = -1;
        std::string path;
    };
    // Makes path (or writes over the file there), fills it with bytes and the permissions of
    // target, and leaves it open for Flush. Nothing (and error) when it could not; no file is
    // left then.
    static bool Fill(const std::string& path, const std::string& target,
                     std::span<const std::uint8_t> bytes, OpenFile& file, std::string& error);
    // Brings every file's contents to disk and closes them all. Their writeback starts at once,
    // so one commit of the file system's own journal can serve them all.
    static bool Flush(std::span<const OpenFile> files, std::string& error);
    // Makes the names made, renamed or removed in the folder of path durable; not every file
    // system allows it, so failure is ignored.
    static void SyncFolderOf(const std::string& path);
    static std::string FolderOf(const std::string& path);

  private:
    static bool WriteAll(int fd, const std::uint8_t* data, std::size_t size);
    static bool FillOpen(int fd, const std::string& path, const std::string& target,
                         std::span<const std::uint8_t> bytes, std::string& error);
    static int OpenForRead(const std::string& path, std::size_t maxBytes, std::size_t& size,
                           ReadFailure& failure, std::string& error);
    static bool ReadAll(int fd, char* data, std::size_t size, std::size_t& filled);
    template <typename Buffer>
    static bool ReadInto(const std::string& path, Buffer& out, ReadFailure& failure,
                         std::string& error, std::size_t maxBytes);
};

}  // namespace engine
