// The preference store's values, its JSON file and recovery from a bad one.
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileTransaction.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/SetAsideName.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Goes through Instance() and not Store(), which would first load the app data folder and could
// move a bad file aside there.
void PlayerPrefs::Open(const std::string& folder) {
    Instance().Load(folder);
}

std::string PlayerPrefs::FilePath() {
    return Store().path;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    Values& values = Store().values;
    auto found = values.find(key);
    // A value of the other type counts as missing and is not converted: a stored string "7" gives
    // defaultValue here.
    if (found == values.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

// Changes memory only; the file follows at the next Save().
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().values.insert_or_assign(std::string(key), value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Values& values = Store().values;
    auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().values.insert_or_assign(std::string(key), std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Values& values = Store().values;
    auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
    }
}

void PlayerPrefs::DeleteAll() {
    PlayerPrefs& store = Store();
    store.values.clear();
    // Calling Write() directly, not Save(), rewrites the file even when the store was already
    // empty.
    store.Write();
}

bool PlayerPrefs::Save() {
    PlayerPrefs& store = Store();
    // The whole text is compared, so a value changed and then set back causes no write.
    if (store.written == store.Serialize())
        return true;
    // A committer's result is passed on as it is and written is left alone here. Until
    // MarkWritten() is called with the text that went to disk, the next Save() asks the committer
    // again.
    return store.committer ? store.committer() : store.Write();
}

void PlayerPrefs::SetCommitter(std::function<bool()> committer) {
    // Instance() keeps this from loading anything. Load() does not touch the committer, so it
    // stays set across a later Open().
    Instance().committer = std::move(committer);
}

std::string PlayerPrefs::Contents() {
    return Store().Serialize();
}

bool PlayerPrefs::IsWritten(const std::string& contents) {
    return Store().written == contents;
}

void PlayerPrefs::MarkWritten(std::string contents) {
    // This is the text that went to disk, not the values held now, so a key set in between still
    // makes the next Save() write.
    Store().written = std::move(contents);
}

bool PlayerPrefs::Writable() {
    return !Store().writeBlocked;
}

PlayerPrefs& PlayerPrefs::Instance() {
    static PlayerPrefs store;
    return store;
}

PlayerPrefs& PlayerPrefs::Store() {
    PlayerPrefs& store = Instance();
    // Load() sets opened before it reads, so a missing or bad file is not tried again at each
    // call.
    if (!store.opened) {
        store.Load(AppDataFolder::Path());
    }
    return store;
}

void PlayerPrefs::Load(const std::string& folder) {
    opened = true;
    writeBlocked = false;
    values.clear();
    written.clear();
    path = folder + "/" + FILE_NAME;
    if (LoadFile(path)) {
        // The text is built anew and not taken from the file, so a file with other spacing or key
        // order still counts as unchanged.
        written = Serialize();
        return;
    }
    // The backup is written back as the store at the next save.
    const std::string backup = path + FileTransaction::BACKUP_SUFFIX;
    // written stays empty on this path, while Serialize() gives at least "{}". The two differ, so
    // the next Save() writes even if no value was set.
    if (LoadFile(backup))
        Log::Warning("PlayerPrefs: read the backup '" + backup + "'");
}

// False when the file is not there or does not read as a store; one that does not is set aside.
bool PlayerPrefs::LoadFile(const std::string& file) {
    std::error_code code;
    // symlink_status does not follow links, so a dangling one counts as present and goes on to be
    // set aside.
    if (!fs::exists(fs::symlink_status(file, code)))
        return false;
    std::string text;
    std::string reason;
    Values parsed;
    // A named pipe in its place would block the read for ever; it is set aside like a bad file.
    if (!RegularFile::Check(file, reason) ||
        !AtomicFile::Read(file, text, reason, MAX_FILE_BYTES) || !ParseInto(text, parsed, reason)) {
        SetAside(file, reason);
        return false;
    }
    // Parsing fills a local map, as ParseInto() can fail halfway; values is replaced only by a
    // complete result.
    values = std::move(parsed);
    return true;
}

bool PlayerPrefs::ParseInto(const std::string& text, Values& parsed, std::string& reason) const {
    // The false turns exceptions off: bad syntax gives a discarded value, tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    // One unfit value refuses the whole file. 3000000000 is a JSON integer but lies above the int
    // maximum of 2147483647, so it fails the range test instead of being narrowed by get<int>().
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            parsed.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max()) {
            parsed.emplace(key, value.get<int>());
        } else {
            reason = "key '" + key + "' holds neither a string nor an int";
            return false;
        }
    }
    return true;
}

void PlayerPrefs::SetAside(const std::string& file, const std::string& reason) {
    std::string aside;
    std::string error;
    if (!SetAsideName::MoveAside(file, ".corrupt-", aside, error)) {
        // Stays set until the next Load(). Values can still be read and set meanwhile, but Write()
        // refuses.
        writeBlocked = true;
        Log::Error("PlayerPrefs: cannot move the unreadable store '" + file + "' aside (" + error +
                   "); preferences will not be saved this run");
        return;
    }
    Log::Warning("PlayerPrefs: the store '" + file + "' is unreadable (" + reason + "); kept as '" +
                 aside + "'");
}

// The map is sorted by key, so equal values give equal text; the comparisons with written depend
// on that.
std::string PlayerPrefs::Serialize() const {
    Json json = Json::object();
    for (const auto& entry : values) {
        std::visit([&json, &entry](const auto& held) { json[entry.first] = held; }, entry.second);
    }
    // Bytes that are not UTF-8 are replaced rather than failing the whole save.
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

bool PlayerPrefs::Write() {
    if (writeBlocked) {
        Log::Error("PlayerPrefs: not saving over the unreadable store '" + path + "'");
        return false;
    }
    std::string text = Serialize();
    FileTransaction transaction;
    transaction.Stage(path, text);
    std::string error;
    if (!transaction.Commit(error)) {
        Log::Error("PlayerPrefs: " + error);
        return false;
    }
    // Reached only after the commit, so a failed write leaves the old text here and the next
    // Save() tries again.
    written = std::move(text);
    return true;
}

}  // namespace engine
