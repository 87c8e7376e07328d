// The save file on disk: written whole as part of a file transaction, the previous file becoming
// the backup; a file whose contents are not a save (or that is no regular file) is moved aside
// (never deleted) and the backup is tried instead. A file that cannot be read at all is left
// where it is.
#pragma once

#include "engine/platform/FileTransaction.h"
#include "game/persistence/records/Save.h"

#include <optional>
#include <string>

namespace BrevaneUtils::System::SaveSystem {

class SaveFileStore {
  public:
    static constexpr const char* BACKUP_SUFFIX = engine::FileTransaction::BACKUP_SUFFIX;
    static constexpr const char* SET_ASIDE_SUFFIX = ".corrupt-";

    explicit SaveFileStore(std::string path);

    const std::string& Path() const { return path; }
    std::string BackupPath() const { return path + BACKUP_SUFFIX; }
    // True when the save or its backup is on disk (not whether either reads).
    bool Exists() const;

    // The save, else the backup; none when neither is a save. None with `unreadable` saying
    // why when a file is there but cannot be read at all (no access, a dangling link, an I/O
    // error): it is left in place and the backup is not tried, so nothing replaces it.
    std::optional<Save> Load(std::string& unreadable) const;
    // Adds the encoded save to the transaction, which keeps the current file as the backup.
    // False with the reason when the club cannot be encoded.
    bool Stage(engine::FileTransaction& transaction, const Save& save,
               const std::string& libraryName, std::string& error) const;

  private:
    // The save in the file; a file that is there but is not a save is logged and set aside.
    std::optional<Save> ReadOrSetAside(const std::string& file, std::string& unreadable) const;
    static void SetAside(const std::string& file, const std::string& reason);

    std::string path;
};

}  // namespace BrevaneUtils::System::SaveSystem
