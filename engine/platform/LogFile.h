// The log kept in the data folder: the lines of this run, with the last runs' logs beside it as
// NAME.1 (the newest) and NAME.2. A log that grows past its cap is set aside the same way, so a
// long run never fills the disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class LogFile {
  public:
    static constexpr std::uintmax_t SIZE_CAP = 4u << 20;
    static constexpr int KEPT = 2;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Sets the old logs aside and starts an empty one at path; false, with the reason, when it
    // cannot be created.
    bool Open(const std::string& path, std::string& error, std::uintmax_t sizeCap = SIZE_CAP);
    // Appends the line and a newline, written out at once so a crash keeps it.
    void Write(std::string_view line);
    void Close();
    bool IsOpen() const { return file != nullptr; }

  private:
    std::string path;
    std::FILE* file = nullptr;
    std::uintmax_t written = 0;
    std::uintmax_t sizeCap = SIZE_CAP;

    void Rotate();
    bool Start(std::string& error);
};

}  // namespace engine
