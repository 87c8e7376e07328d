// Replaces several files at once: after a kill at any moment a restart finds every file as it
// was or every file as it became, never a mix. Each replaced file is kept as its backup.
#pragma once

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
    static constexpr const char* STAGED_SUFFIX = ".next";
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    // Asked before every write and rename that changes the folder, with what it is about to
    // do; false fails that step as a full disk would. Tests use it to stop at each step.
    using Seam = std::function<bool(std::string_view step, const std::string& path)>;

    void Stage(const std::string& path, std::span<const std::uint8_t> bytes);
    void Stage(const std::string& path, std::string_view text);
    bool Empty() const { return staged.empty(); }

    // Writes and flushes every staged file beside its target, then records the commit and moves
    // them into place, the old files becoming the backups. False with the reason when it could
    // not commit; the old files are then untouched.
    bool Commit(std::string& error);

    // Run once at start, before any of the files is read, with the folder held: finishes the
    // moves of a commit that was recorded and drops the staged files of one that was not.
    static void Recover(const std::string& folder);

    static void SetSeam(Seam seam);

  private:
    struct StagedFile {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };

    bool WriteAllStaged(std::string& error) const;
    bool WriteStaged(const StagedFile& file, std::string& error) const;
    void DropStaged() const;
    static bool IsReplaceable(const std::string& path, std::string& error);
    bool WriteJournal(std::string& error) const;
    static bool MoveIntoPlace(const std::string& path, std::string& error);
    std::string JournalPath() const;
    static bool Allowed(std::string_view step, const std::string& path);
    static void FinishJournal(const std::string& journal);
    static void DropStrayStagedFiles(const std::string& folder);

    std::vector<StagedFile> staged;
};

}  // namespace engine
