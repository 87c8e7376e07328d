// The save file on disk: written whole and atomically with the previous good file kept as a
// backup; a file that does not read as a save is moved aside (never deleted) and the backup
// is tried instead.
#pragma once

#include "game/persistence/records/Save.h"

#include <optional>
#include <string>

namespace BrevaneUtils::System::SaveSystem {

class SaveFileStore {
  public:
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr const char* SET_ASIDE_SUFFIX = ".corrupt-";

    explicit SaveFileStore(std::string path);

    const std::string& Path() const { return path; }
    std::string BackupPath() const { return path + BACKUP_SUFFIX; }
    // True when the save or its backup is on disk (not whether either reads).
    bool Exists() const;

    // The save, else the backup; none when neither reads as a save.
    std::optional<Save> Load() const;
    // Keeps the current file as the backup when it reads as a save, then replaces it.
    // False, with the old file untouched, when the new one cannot be written.
    bool Write(const Save& save, const std::string& libraryName) const;

  private:
    // The save in the file; a file that is there but does not read is logged and set aside.
    std::optional<Save> ReadOrSetAside(const std::string& file) const;
    void KeepAsBackup() const;
    static void SetAside(const std::string& file, const std::string& reason);

    std::string path;
};

}  // namespace BrevaneUtils::System::SaveSystem
