// One running program per data folder: an exclusive flock on a lock file inside it, held until
// the lock is released or the process ends (the kernel drops it even after a kill).
#pragma once

#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* FILE_NAME = "instance.lock";

    enum class Result {
        Taken,
        HeldElsewhere,
        // The folder cannot hold a lock (read-only, not ours to write, a file system without
        // locks): the run may go on unlocked, as nothing it saves can land there anyway or the
        // system offers no way to tell.
        Unavailable,
        Failed,
    };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder's lock, releasing any held before. For every result but Taken, error
    // says why.
    Result Acquire(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return fd >= 0; }

  private:
    int fd = -1;
};

}  // namespace engine
