// Staged files flushed beside their targets, a journal as the commit point, renames into place.
// The journal names each staged file with its size and checksum, so one left behind by a
// finished commit can never vouch for the staged files of a later one that was cut short.
#include "engine/platform/FileTransaction.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/TemporaryFileSweep.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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

bool IsOnDisk(const std::string& path) {
    std::error_code code;
    return fs::exists(fs::symlink_status(path, code));
}

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ULL;
    return hash;
}

// Opens a journal's text: the number of entries and the checksum of the lines after it, so a
// journal cut short anywhere reads as damaged. The journal is written in place, not renamed in.
constexpr std::string_view JOURNAL_HEADER = "journal";

struct JournalEntry {
    std::string path;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool ParseEntries(const std::string& lines, std::vector<JournalEntry>& entries) {
    std::istringstream stream(lines);
    std::string line;
    while (std::getline(stream, line)) {
        std::istringstream fields(line);
        JournalEntry entry;
        if (fields >> entry.size >> std::hex >> entry.checksum)
            std::getline(fields >> std::ws, entry.path);
        if (entry.path.empty())
            return false;
        entries.push_back(std::move(entry));
    }
    return true;
}

// A journal without the header was written whole by rename, by an older version of the game.
bool ParseJournal(const std::string& text, std::vector<JournalEntry>& entries) {
    if (!text.starts_with(JOURNAL_HEADER))
        return ParseEntries(text, entries);
    const std::size_t end = text.find('\n');
    if (end == std::string::npos)
        return false;
    std::istringstream header(text.substr(0, end));
    std::string word;
    std::size_t count = 0;
    std::uint64_t checksum = 0;
    const std::string lines = text.substr(end + 1);
    return header >> word >> count >> std::hex >> checksum && word == JOURNAL_HEADER &&
           checksum == Checksum(BytesOf(lines)) && ParseEntries(lines, entries) &&
           entries.size() == count;
}

// Entries of a journal; none when it cannot be read or parsed, which counts as no commit.
std::vector<JournalEntry> ReadJournal(const std::string& journal) {
    std::string text;
    std::string error;
    if (!AtomicFile::Read(journal, text, error, 64 * 1024)) {
        Log::Warning("Commit journal: " + error);
        return {};
    }
    std::vector<JournalEntry> entries;
    if (!ParseJournal(text, entries)) {
        Log::Warning("Commit journal '" + journal + "' is damaged; it is ignored");
        return {};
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
    return AtomicFile::FolderOf(staged.front().path) + "/" + JOURNAL_NAME;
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
    if (!WriteAndFlush(error)) {
        DropStaged();
        return false;
    }
    for (const StagedFile& file : staged) {
        if (!MoveIntoPlace(file.path, error))
            return false;
    }
    // The commit is durable before it is reported, and the journal's removal cannot reach the
    // disk ahead of the renames it records.
    AtomicFile::SyncFolderOf(journal);
    if (staged.size() > 1 && Allowed("finish", journal) &&
        rename(journal.c_str(), (journal + SPARE_SUFFIX).c_str()) != 0)
        unlink(journal.c_str());
    return true;
}

// Every staged file (and the journal) is on disk before any target is touched: a staged file
// renamed into place unflushed could come back empty after a power cut, and the journal must
// be there, under its name, to finish renames cut short. The flushes are made together so one
// commit of the file system's own journal can carry them all.
bool FileTransaction::WriteAndFlush(std::string& error) const {
    std::vector<AtomicFile::OpenFile> files;
    const bool written = std::ranges::all_of(staged,
                                             [this, &files, &error](const StagedFile& file) {
                                                 return WriteStaged(file, files, error);
                                             }) &&
                         (staged.size() == 1 || WriteJournal(files, error));
    if (!written) {
        for (const AtomicFile::OpenFile& file : files)
            close(file.fd);
        return false;
    }
    if (!AtomicFile::Flush(files, error))
        return false;
    if (staged.size() == 1)
        return true;
    const std::string journal = JournalPath();
    if (rename((journal + SPARE_SUFFIX).c_str(), journal.c_str()) != 0) {
        error = Describe("cannot record the commit in", journal);
        return false;
    }
    AtomicFile::SyncFolderOf(journal);
    return true;
}

void FileTransaction::DropStaged() const {
    for (const StagedFile& file : staged)
        unlink((file.path + STAGED_SUFFIX).c_str());
    if (staged.size() > 1)
        unlink(JournalPath().c_str());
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

bool FileTransaction::WriteStaged(const StagedFile& file, std::vector<AtomicFile::OpenFile>& files,
                                  std::string& error) const {
    const std::string path = file.path + STAGED_SUFFIX;
    if (!Allowed("write", path)) {
        error = "cannot write '" + path + "': refused";
        return false;
    }
    Recycle(file.path);
    AtomicFile::OpenFile open;
    if (!AtomicFile::Fill(path, file.path, file.bytes, open, error))
        return false;
    files.push_back(std::move(open));
    return true;
}

// The old backup becomes the staged file, written over in place: its blocks serve again instead
// of being freed by the rename that makes the current file the backup, and new ones found for
// the staged file. That is what makes the flush cheap. Only while the current file is there:
// without it the backup is the club's last good copy. Never a backup with another name linked
// to it, which writing over would change too. A kill before the commit leaves the file without
// a backup until the next one.
void FileTransaction::Recycle(const std::string& path) {
    const std::string backup = path + BACKUP_SUFFIX;
    struct stat info {};
    if (!IsOnDisk(path) || lstat(backup.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_nlink != 1 || !Allowed("recycle", backup))
        return;
    const std::string stagedPath = path + STAGED_SUFFIX;
    if (rename(backup.c_str(), stagedPath.c_str()) != 0)
        Log::Warning(Describe("Commit: cannot reuse the backup", backup));
}

bool FileTransaction::WriteJournal(std::vector<AtomicFile::OpenFile>& files,
                                   std::string& error) const {
    std::ostringstream lines;
    for (const StagedFile& file : staged)
        lines << file.bytes.size() << ' ' << std::hex << Checksum(file.bytes) << std::dec << ' '
              << file.path << '\n';
    const std::string body = lines.str();
    std::ostringstream text;
    text << JOURNAL_HEADER << ' ' << staged.size() << ' ' << std::hex << Checksum(BytesOf(body))
         << '\n'
         << body;
    const std::string journal = JournalPath();
    if (!Allowed("journal", journal)) {
        error = "cannot write '" + journal + "': refused";
        return false;
    }
    // The spare is written over in place and becomes the journal once flushed, so no journal's
    // blocks are freed or found anew.
    AtomicFile::OpenFile open;
    if (!AtomicFile::Fill(journal + SPARE_SUFFIX, journal, BytesOf(text.str()), open, error))
        return false;
    files.push_back(std::move(open));
    return true;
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
    TemporaryFileSweep::Run(folder);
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
    AtomicFile::SyncFolderOf(journal);
    unlink(journal.c_str());
}

}  // namespace engine
