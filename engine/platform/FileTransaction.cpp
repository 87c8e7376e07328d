// Staged files flushed beside their targets, a journal as the commit point, renames into place.
// The journal names each staged file with its size and checksum, so one left behind by a
// finished commit can never vouch for the staged files of a later one that was cut short.
#include "engine/platform/FileTransaction.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

FileTransaction::Seam& ActiveSeam() {
    static FileTransaction::Seam seam;
    return seam;
}

std::string Describe(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsOnDisk(const std::string& path) {
    std::error_code code;
    return fs::exists(fs::symlink_status(path, code));
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ULL;
    return hash;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

struct JournalEntry {
    std::string path;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

// Entries of a journal; none when it cannot be read or parsed, which counts as no commit.
std::vector<JournalEntry> ReadJournal(const std::string& journal) {
    std::string text;
    std::string error;
    if (!AtomicFile::Read(journal, text, error, 64 * 1024)) {
        Log::Warning("Commit journal: " + error);
        return {};
    }
    std::vector<JournalEntry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        JournalEntry entry;
        if (fields >> entry.size >> std::hex >> entry.checksum)
            std::getline(fields >> std::ws, entry.path);
        if (entry.path.empty()) {
            Log::Warning("Commit journal '" + journal + "' is damaged; it is ignored");
            return {};
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A staged file that is gone was moved into place already; one that is there must be the very
// file the journal recorded.
bool StagedMatches(const JournalEntry& entry) {
    const std::string staged = entry.path + FileTransaction::STAGED_SUFFIX;
    if (!IsOnDisk(staged))
        return true;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!AtomicFile::Read(staged, bytes, error, entry.size + 1))
        return false;
    return bytes.size() == entry.size && Checksum(bytes) == entry.checksum;
}

}  // namespace

void FileTransaction::Stage(const std::string& path, std::span<const std::uint8_t> bytes) {
    staged.push_back({path, {bytes.begin(), bytes.end()}});
}

void FileTransaction::Stage(const std::string& path, std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    Stage(path, std::span<const std::uint8_t>(data, text.size()));
}

void FileTransaction::SetSeam(Seam seam) {
    ActiveSeam() = std::move(seam);
}

bool FileTransaction::Allowed(std::string_view step, const std::string& path) {
    const Seam& seam = ActiveSeam();
    return !seam || seam(step, path);
}

std::string FileTransaction::JournalPath() const {
    return FolderOf(staged.front().path) + "/" + JOURNAL_NAME;
}

// One file needs no journal: its rename into place is the commit.
bool FileTransaction::Commit(std::string& error) {
    if (staged.empty())
        return true;
    const std::string journal = JournalPath();
    if (IsOnDisk(journal))
        FinishJournal(journal);
    if (!std::ranges::all_of(staged, [&error](const StagedFile& file) {
            return IsReplaceable(file.path, error) &&
                   IsReplaceable(file.path + BACKUP_SUFFIX, error);
        }))
        return false;
    if (!WriteAllStaged(error) || (staged.size() > 1 && !WriteJournal(error))) {
        DropStaged();
        return false;
    }
    for (const StagedFile& file : staged) {
        if (!MoveIntoPlace(file.path, error))
            return false;
    }
    SyncFolder(FolderOf(staged.front().path));
    if (staged.size() > 1 && Allowed("finish", journal))
        unlink(journal.c_str());
    return true;
}

bool FileTransaction::WriteAllStaged(std::string& error) const {
    return std::ranges::all_of(
        staged, [this, &error](const StagedFile& file) { return WriteStaged(file, error); });
}

void FileTransaction::DropStaged() const {
    for (const StagedFile& file : staged)
        unlink((file.path + STAGED_SUFFIX).c_str());
}

// Only a regular file is replaced or becomes a backup: whatever else is in the way stays.
bool FileTransaction::IsReplaceable(const std::string& path, std::string& error) {
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    if (!fs::exists(status) || fs::is_regular_file(status))
        return true;
    error = "cannot replace '" + path + "': not a regular file";
    return false;
}

// The staged file takes the permissions of the file it will replace.
bool FileTransaction::WriteStaged(const StagedFile& file, std::string& error) const {
    const std::string path = file.path + STAGED_SUFFIX;
    if (!Allowed("write", path)) {
        error = "cannot write '" + path + "': refused";
        return false;
    }
    struct stat existing {};
    const mode_t mode = stat(file.path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Describe("cannot create", path);
        return false;
    }
    bool done = WriteAll(fd, file.bytes.data(), file.bytes.size());
    if (!done)
        error = Describe("cannot write", path);
    else if (fchmod(fd, mode) != 0 || fsync(fd) != 0) {
        error = Describe("cannot flush", path);
        done = false;
    }
    if (close(fd) != 0 && done) {
        error = Describe("cannot close", path);
        done = false;
    }
    if (!done)
        unlink(path.c_str());
    return done;
}

bool FileTransaction::WriteJournal(std::string& error) const {
    std::ostringstream text;
    for (const StagedFile& file : staged)
        text << file.bytes.size() << ' ' << std::hex << Checksum(file.bytes) << std::dec << ' '
             << file.path << '\n';
    const std::string journal = JournalPath();
    if (!Allowed("journal", journal)) {
        error = "cannot write '" + journal + "': refused";
        return false;
    }
    return AtomicFile::Write(journal, text.str(), error);
}

bool FileTransaction::MoveIntoPlace(const std::string& path, std::string& error) {
    const std::string stagedPath = path + STAGED_SUFFIX;
    const std::string backup = path + BACKUP_SUFFIX;
    if (IsOnDisk(path)) {
        if (!Allowed("backup", backup) || rename(path.c_str(), backup.c_str()) != 0) {
            error = Describe("cannot keep the backup", backup);
            return false;
        }
    }
    if (!Allowed("replace", path) || rename(stagedPath.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path);
        return false;
    }
    return true;
}

void FileTransaction::Recover(const std::string& folder) {
    const std::string journal = folder + "/" + JOURNAL_NAME;
    if (IsOnDisk(journal))
        FinishJournal(journal);
    DropStrayStagedFiles(folder);
}

// Finishes the moves a journal records, or, when its staged files are not the ones it
// recorded, drops it: that commit was finished and a later one never came to its journal.
void FileTransaction::FinishJournal(const std::string& journal) {
    const std::vector<JournalEntry> entries = ReadJournal(journal);
    const bool intact = std::ranges::all_of(entries, StagedMatches);
    std::string error;
    for (const JournalEntry& entry : entries) {
        const std::string stagedPath = entry.path + STAGED_SUFFIX;
        if (!IsOnDisk(stagedPath))
            continue;
        if (!intact) {
            unlink(stagedPath.c_str());
        } else if (MoveIntoPlace(entry.path, error)) {
            Log::Info("Finished the commit of '" + entry.path + "'");
        } else {
            Log::Error("Commit journal: " + error);
        }
    }
    SyncFolder(FolderOf(journal));
    unlink(journal.c_str());
}

void FileTransaction::DropStrayStagedFiles(const std::string& folder) {
    std::error_code code;
    for (fs::directory_iterator it(folder, code); !code && it != fs::directory_iterator();
         it.increment(code)) {
        std::error_code typeCode;
        const std::string name = it->path().filename().string();
        if (!name.ends_with(STAGED_SUFFIX) || !it->is_regular_file(typeCode) ||
            it->is_symlink(typeCode))
            continue;
        std::error_code removeCode;
        if (fs::remove(it->path(), removeCode))
            Log::Info("Dropped the uncommitted file " + it->path().string());
    }
}

}  // namespace engine
