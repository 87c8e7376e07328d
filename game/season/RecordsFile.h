// The club's records on disk, beside the save and apart from it: written whole and atomically,
// the previous good file kept as a backup. A file that is not a records file is moved aside
// (never deleted) and the backup read instead; one that cannot be read at all is left alone and
// never written over.
#pragma once

#include "engine/platform/FileTransaction.h"
#include "game/season/Scorecard.h"

#include <string>
#include <vector>

class RecordsFile {
  public:
    static constexpr const char* FILE_NAME = "records.txt";
    static constexpr const char* BACKUP_SUFFIX = engine::FileTransaction::BACKUP_SUFFIX;
    static constexpr const char* SET_ASIDE_SUFFIX = ".corrupt-";

    explicit RecordsFile(std::string path);
    // The file in the game's data folder.
    static RecordsFile InDataFolder();

    const std::string& Path() const { return path; }
    std::string BackupPath() const { return path + BACKUP_SUFFIX; }

    struct Loaded {
        std::vector<MatchSheet> matches;
        // What went wrong, for the player to be told once; empty when all was well.
        std::string notice;
        // A file is there that cannot be read: nothing may replace it.
        bool unreadable = false;
        // The name the first file that did not read was moved aside under; empty when none was.
        std::string setAside;
        // The backup was read, the file itself having failed.
        bool fromBackup = false;
    };
    Loaded Load() const;
    // Keeps the current file as the backup when it reads (one that does not is set aside, one
    // that cannot be read refuses the write), then replaces it.
    bool Write(const std::vector<MatchSheet>& matches, std::string& error) const;
    // Adds a match (in place of a kept one of the same season and number) and writes.
    bool Keep(const MatchSheet& match, std::string& error) const;

  private:
    bool ReadInto(const std::string& file, Loaded& loaded) const;
    bool Replace(const std::vector<MatchSheet>& matches, std::string& error) const;
    static void SetAsideInto(const std::string& file, const std::string& reason, Loaded& loaded);

    std::string path;
};
