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

  private:
    static bool WriteAll(int fd, const std::uint8_t* data, std::size_t size);
    static bool FillTemporary(int fd, const std::string& temporary, const std::string& target,
                              std::span<const std::uint8_t> bytes, std::string& error);
    static void SyncFolder(const std::string& path);
    static int OpenForRead(const std::string& path, std::size_t maxBytes, std::size_t& size,
                           ReadFailure& failure, std::string& error);
    static bool ReadAll(int fd, char* data, std::size_t size, std::size_t& filled);
    template <typename Buffer>
    static bool ReadInto(const std::string& path, Buffer& out, ReadFailure& failure,
                         std::string& error, std::size_t maxBytes);
};

}  // namespace engine
