// Replaces several files at once: after a kill at any moment a restart finds every file as it
// was or every file as it became, never a mix. Each replaced file is kept as its backup.
#pragma once

#include "engine/platform/AtomicFile.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileTransaction {
  public:
    // Beside the first staged file; while it exists the staged files are the truth.
    static constexpr const char* JOURNAL_NAME = "commit.journal";
    // The journal between commits, kept to be written over by the next one.
    static constexpr const char* SPARE_SUFFIX = ".spare";
    static constexpr const char* STAGED_SUFFIX = ".next";
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    // Asked before every write and rename that changes the folder, with what it is about to
    // do; false fails that step as a full disk would. Tests use it to stop at each step.
    using Seam = std::function<bool(std::string_view step, const std::string& path)>;

    void Stage(const std::string& path, std::span<const std::uint8_t> bytes);
    void Stage(const std::string& path, std::string_view text);
    bool Empty() const { return staged.empty(); }

    // Writes every staged file beside its target and records the commit, flushes them all, then
    // moves them into place, the old files becoming the backups by rename. False with the
    // reason when it could not commit; the old files are then untouched.
    bool Commit(std::string& error);

    // Run once at start, before any of the files is read, with the folder held: finishes the
    // moves of a commit that was recorded, then sweeps the folder of what a killed run left
    // (the staged files of a commit that was not, and temporary files).
    static void Recover(const std::string& folder);

    static void SetSeam(Seam seam);

  private:
    struct StagedFile {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };

    bool WriteAndFlush(std::string& error) const;
    bool WriteStaged(const StagedFile& file, std::vector<AtomicFile::OpenFile>& files,
                     std::string& error) const;
    static void Recycle(const std::string& path);
    bool WriteJournal(std::vector<AtomicFile::OpenFile>& files, std::string& error) const;
    void DropStaged() const;
    static bool IsReplaceable(const std::string& path, std::string& error);
    static bool MoveIntoPlace(const std::string& path, std::string& error);
    std::string JournalPath() const;
    static bool Allowed(std::string_view step, const std::string& path);
    static void FinishJournal(const std::string& journal);

    std::vector<StagedFile> staged;
};

}  // namespace engine
