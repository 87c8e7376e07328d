// Reading, writing, backing up and setting aside the save file.
#include "game/persistence/SaveFileStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SetAsideName.h"
#include "game/persistence/records/SaveCodec.h"

#include <filesystem>
#include <system_error>

namespace BrevaneUtils::System::SaveSystem {

namespace fs = std::filesystem;

namespace {

// Looks at the link itself, not its target, so a dangling link counts as present and is not
// mistaken for a missing save. The error code overload reports a failure without throwing.
bool IsOnDisk(const std::string& file) {
    std::error_code code;
    return fs::exists(fs::symlink_status(file, code));
}

std::optional<Save> Decode(const std::vector<uint8_t>& bytes, std::string& reason) {
    if (bytes.empty()) {
        reason = "the file is empty";
        return std::nullopt;
    }
    auto decoded = SaveCodec::Decode(bytes);
    if (!decoded) {
        reason = decoded.Error();
        return std::nullopt;
    }
    return decoded.Take();
}

}  // namespace

SaveFileStore::SaveFileStore(std::string path) : path(std::move(path)) {}

bool SaveFileStore::Exists() const {
    return IsOnDisk(path) || IsOnDisk(BackupPath());
}

std::optional<Save> SaveFileStore::Load(std::string& unreadable) const {
    // Load reads this text as a signal, so a leftover from the caller would stop it before the
    // backup.
    unreadable.clear();
    // Falls through to the backup only when the main file is absent or its contents were rejected.
    if (auto save = ReadOrSetAside(path, unreadable); save || !unreadable.empty())
        return save;
    auto backup = ReadOrSetAside(BackupPath(), unreadable);
    if (backup)
        engine::Log::Warning("Save: loaded the backup '" + BackupPath() + "'");
    return backup;
}

// An empty result has two meanings, told apart by `unreadable`: filled, the file stays in place
// and Load stops; left empty, the file was absent or handed to SetAside, and Load may go on.
std::optional<Save> SaveFileStore::ReadOrSetAside(const std::string& file,
                                                  std::string& unreadable) const {
    if (!IsOnDisk(file))
        return std::nullopt;
    std::vector<uint8_t> bytes;
    std::string reason;
    engine::AtomicFile::ReadFailure failure = engine::AtomicFile::ReadFailure::None;
    if (!engine::AtomicFile::Read(file, bytes, failure, reason)) {
        if (failure == engine::AtomicFile::ReadFailure::Unreadable) {
            unreadable = reason;
        } else {
            SetAside(file, reason);
        }
        return std::nullopt;
    }
    auto save = Decode(bytes, reason);
    if (!save)
        SetAside(file, reason);
    return save;
}

bool SaveFileStore::Stage(engine::FileTransaction& transaction, const Save& save,
                          const std::string& libraryName, std::string& error) const {
    const std::vector<uint8_t> bytes = SaveCodec::Encode(save, libraryName);
    // Empty bytes mean the encoding failed; returning before staging leaves the transaction as it
    // was.
    if (bytes.empty()) {
        error = "the club could not be encoded";
        return false;
    }
    // Only staged here: SaveSystem::Commit adds changed preferences to the same transaction before
    // committing it.
    transaction.Stage(path, bytes);
    return true;
}

void SaveFileStore::SetAside(const std::string& file, const std::string& reason) {
    std::string aside;
    std::string error;
    // A failed move is only logged, so the file stays under its name; Load still tries the backup,
    // since `unreadable` is not set.
    if (!engine::SetAsideName::MoveAside(file, SET_ASIDE_SUFFIX, aside, error)) {
        engine::Log::Error("Save: '" + file + "' does not read as a save (" + reason +
                           ") and cannot be moved aside: " + error);
        return;
    }
    engine::Log::Warning("Save: '" + file + "' does not read as a save (" + reason +
                         "); kept as '" + aside + "'");
}

}  // namespace BrevaneUtils::System::SaveSystem
