/*
 * Reads and rewrites the kept matches on disk. ReadInto is the gate for both directions: it fills
 * a Loaded, or has the bad file moved aside, or marks it unreadable and leaves it. Write and Keep
 * go through it before Replace, so a commit happens only once the file at the path has decoded, is
 * missing or has been moved away. The unreadable flag is what stops both of them.
 */
#include "game/season/RecordsFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SetAsideName.h"
#include "game/season/RecordsCodec.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The link itself is looked at, not its target, so a dangling link still counts as a file that is
// there. The error code overload keeps a failed lookup from throwing.
bool IsOnDisk(const std::string& file) {
    std::error_code code;
    return fs::exists(fs::symlink_status(file, code));
}

}  // namespace

RecordsFile::RecordsFile(std::string path) : path(std::move(path)) {}

RecordsFile RecordsFile::InDataFolder() {
    return RecordsFile(engine::AppDataFolder::PathOf(FILE_NAME));
}

RecordsFile::Loaded RecordsFile::Load() const {
    Loaded loaded;
    // An unreadable file ends the load here: the backup must not stand in for records that are
    // still in place.
    if (ReadInto(path, loaded) || loaded.unreadable)
        return loaded;
    // Taken before the backup is read, because that read may write a notice of its own.
    const bool setAside = !loaded.notice.empty();
    // With the file merely missing, the backup is read just the same and no notice is given.
    if (ReadInto(BackupPath(), loaded)) {
        loaded.fromBackup = true;
        engine::Log::Warning("Records: read the backup '" + BackupPath() + "'");
        if (setAside)
            loaded.notice += " The backup was read instead.";
    } else if (setAside && !loaded.unreadable) {
        loaded.notice += " The records start afresh.";
    }
    return loaded;
}

// True when the file read as records; a file that does not is set aside and said so.
bool RecordsFile::ReadInto(const std::string& file, Loaded& loaded) const {
    if (!IsOnDisk(file))
        return false;
    std::vector<uint8_t> bytes;
    std::string reason;
    auto failure = engine::AtomicFile::ReadFailure::None;
    if (!engine::AtomicFile::Read(file, bytes, failure, reason)) {
        if (failure == engine::AtomicFile::ReadFailure::Unreadable) {
            loaded.unreadable = true;
            loaded.notice =
                "The records cannot be read (" + reason + "); they are left as they are.";
            engine::Log::Error("Records: '" + file + "' cannot be read: " + reason);
            return false;
        }
        SetAsideInto(file, reason, loaded);
        return false;
    }
    auto matches = RecordsCodec::Decode(std::string(bytes.begin(), bytes.end()), reason);
    if (!matches) {
        SetAsideInto(file, reason, loaded);
        return false;
    }
    loaded.matches = std::move(*matches);
    return true;
}

bool RecordsFile::Write(const std::vector<MatchSheet>& matches, std::string& error) const {
    Loaded current;
    // Only unreadable refuses the write. A missing file, or one just moved aside, also returns
    // false but leaves the path free.
    if (!ReadInto(path, current) && current.unreadable) {
        error = current.notice;
        return false;
    }
    return Replace(matches, error);
}

bool RecordsFile::Keep(const MatchSheet& match, std::string& error) const {
    Loaded loaded = Load();
    if (loaded.unreadable) {
        error = loaded.notice;
        return false;
    }
    // A match kept again loses its old entry and goes to the end, so the list runs in the order of
    // keeping.
    std::erase_if(loaded.matches, [&](const MatchSheet& kept) {
        return kept.season == match.season && kept.match == match.match;
    });
    loaded.matches.push_back(match);
    return Replace(loaded.matches, error);
}

// Only once the file on disk has read as records, or is gone (a file that did not read is set
// aside by then): it becomes the backup by rename, and when there is none the good backup stays.
bool RecordsFile::Replace(const std::vector<MatchSheet>& matches, std::string& error) const {
    engine::FileTransaction transaction;
    transaction.Stage(path, std::string_view(RecordsCodec::Encode(matches)));
    return transaction.Commit(error);
}

void RecordsFile::SetAsideInto(const std::string& file, const std::string& reason, Loaded& loaded) {
    std::string aside;
    std::string error;
    if (!engine::SetAsideName::MoveAside(file, SET_ASIDE_SUFFIX, aside, error)) {
        // What cannot be moved out of the way is not written over either.
        engine::Log::Error("Records: '" + file + "' is no records file (" + reason +
                           ") and cannot be moved aside: " + error);
        loaded.unreadable = true;
        loaded.notice =
            "The records file does not read and cannot be moved aside; it is left as it is.";
        return;
    }
    engine::Log::Warning("Records: '" + file + "' is no records file (" + reason + "); kept as '" +
                         aside + "'");
    loaded.notice = "The records file could not be read; it is kept as " +
                    fs::path(aside).filename().string() + ".";
    // Load may come here twice, for the file and then for its backup. The notice is overwritten,
    // but the first name stays.
    if (loaded.setAside.empty())
        loaded.setAside = fs::path(aside).filename().string();
}
