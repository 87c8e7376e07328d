// Loading at boot, saving on request, pause and quit, and the first-run set-up.
#include "game/persistence/SaveSystem.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SetAsideName.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SeasonPreferences.h"

#include <algorithm>

namespace BrevaneUtils::System::SaveSystem {

using engine::Log;
using engine::PlayerPrefs;

std::string SaveSystem::SavePath() const {
    return engine::AppDataFolder::Path() + FILE_NAME + fileNameExtension;
}

void SaveSystem::OnStart() {
    Log::Debug("SaveSystem start getting called");
    if (engine::Application* app = engine::Application::Current()) {
        app->platform().SetNeverSleep(true);
    }
    if (!AddToRegistry.Empty())
        AddToRegistry.Invoke(saveRegistry);
    registryCount = saveRegistry.Count();
    LoadGame();
}

void SaveSystem::LoadGame() {
    Log::Debug("Loading Data.....");
    const SaveFileStore store(SavePath());
    if (!store.Exists()) {
        Log::Debug("No Save Data found");
        if (!KeepOrphanedPreferences())
            return;
        SetUpFirstRun();
        MarkClubLoaded();
        return;
    }
    std::string unreadable;
    std::optional<Save> save = store.Load(unreadable);
    if (!unreadable.empty()) {
        RefuseUnreadableSave(unreadable);
        return;
    }
    if (!save) {
        Log::Warning("No readable save; starting as a first run");
        if (!KeepOrphanedPreferences())
            return;
        SetUpFirstRun();
        MarkClubLoaded();
        return;
    }
    KeepTheFirstRunBehind(*save);
    SetLaunchFlagsForReturningUser();
    Apply(*save);
    clubOnDisk = true;
    MarkClubLoaded();
    Log::Debug("Loaded Data");
}

// From now on a flush of the preferences is a save of the whole club, so the two never part. A
// new club that was never saved stays unsaved for a flush alone: a restart gives it the same
// first run.
void SaveSystem::MarkClubLoaded() {
    clubLoaded = true;
    PlayerPrefs::SetCommitter([self = engine::Ref<SaveSystem>(this)] {
        if (self && !self->saving && self->clubOnDisk)
            self->RequestSave();
        return static_cast<bool>(self);
    });
}

void SaveSystem::OnDestroy() {
    if (clubLoaded)
        PlayerPrefs::SetCommitter({});
}

// The club may be fine on disk and only out of reach for now, so it is neither replaced nor
// played without: the run ends and says why.
void SaveSystem::RefuseUnreadableSave(const std::string& reason) {
    unsavedReason =
        "the saved club cannot be read (" + reason + "); it is left as it is and the game stops";
    Log::Error("Save: " + unsavedReason);
    engine::Engine::RequestQuit();
}

// Preferences that were lost (no file, no backup) would start the tutorial again; a club that
// has signed a sponsor is past its first run, so its tutorials are marked done instead.
void SaveSystem::KeepTheFirstRunBehind(const Save& save) {
    if (PlayerPrefs::HasKey(PreferenceKeyStrings::TutorialNum) ||
        PlayerPrefs::HasKey(PreferenceKeyStrings::TutorialCompletedKey) || !save.overseerList)
        return;
    const bool signedUp = std::ranges::any_of(*save.overseerList, [](const auto& overseer) {
        return !overseer.overseerSponsorName.empty();
    });
    if (!signedUp)
        return;
    Log::Warning(
        "Save: the preferences hold no tutorial progress for a club past its first "
        "run; the tutorials are marked done");
    PlayerPrefs::SetInt(PreferenceKeyStrings::TutorialCompletedKey, 1);
    PlayerPrefs::SetInt(PreferenceKeyStrings::InGameTutorialCompletedKey, 1);
}

void SaveSystem::Apply(const Save& save) {
    for (ISaveable* saveable : saveRegistry)
        saveable->Deserialize(save);
}

// The first run starts over the preferences; those of a club past its first run (whose save is
// gone) are kept beside them first, so nothing the player built is thrown away unseen.
bool SaveSystem::KeepOrphanedPreferences() {
    const bool established = PlayerPrefs::GetInt(PreferenceKeyStrings::TutorialCompletedKey) == 1 ||
                             PlayerPrefs::HasKey(PreferenceKeyStrings::SeasonNo) ||
                             PlayerPrefs::HasKey(PreferenceKeyStrings::MatchNo) ||
                             PlayerPrefs::HasKey(PreferenceKeyStrings::BattingOrder);
    if (!established)
        return true;
    const std::string aside = engine::SetAsideName::FreeFor(PlayerPrefs::FilePath(), ORPHAN_SUFFIX);
    std::string error;
    if (!engine::AtomicFile::Write(aside, PlayerPrefs::Contents(), error)) {
        unsavedReason = "the preferences of a club with no save cannot be kept aside (" + error +
                        "); they are left as they are and the game stops";
        Log::Error("Save: " + unsavedReason);
        engine::Engine::RequestQuit();
        return false;
    }
    Log::Warning(
        "Save: no save for a club past its first run; a new club starts and its "
        "preferences are kept as '" +
        aside + "'");
    return true;
}

void SaveSystem::SetUpFirstRun() {
    // Comes before the managers' set-up, so that preferences they write there survive and none
    // from an earlier club remain.
    PlayerPrefs::DeleteAll();
    if (GlobalDefines* flags = GlobalDefines::Instance()) {
        flags->enableTutorial = false;
        flags->launchMenuSceneFromMainMenu = false;
        flags->launchMenuSceneFromSponsorSelect = false;
    }
    for (ISaveable* saveable : saveRegistry)
        saveable->SetUpFirstRun();
}

void SaveSystem::SetLaunchFlagsForReturningUser() {
    GlobalDefines* flags = GlobalDefines::Instance();
    if (!flags)
        return;
    flags->enableTutorial = false;
    const bool reselectSponsor =
        PlayerPrefs::GetInt(PreferenceKeyStrings::ReselectSponsor,
                            PreferenceKeyStrings::ReselectSponsor_DEFAULT) == 1;
    // Exactly one of the two flags ends up true: a stored 1 picks the sponsor selection, while 0
    // or an absent key picks the main menu.
    flags->launchMenuSceneFromMainMenu = !reselectSponsor;
    flags->launchMenuSceneFromSponsorSelect = reselectSponsor;
}

bool SaveSystem::SaveGame() {
    savePending = false;
    if (!clubLoaded) {
        Log::Debug("The club is not loaded: nothing to save");
        return true;
    }
    if (held) {
        Log::Debug("The club is half-way through a change: saved once it is whole");
        savedWhileHeld = true;
        return true;
    }
    Log::Debug("Saving Data.....");
    Save save;
    saving = true;
    for (ISaveable* saveable : saveRegistry)
        saveable->Serialize(save);
    saving = false;
    FillMissingParts(save);
    std::string error;
    if (!Commit(save, error)) {
        RecordSaveFailure(error);
        return false;
    }
    clubOnDisk = true;
    unsavedReason.clear();
    Log::Debug("Saved Data");
    return true;
}

// The season, the tutorial and some purchases live in the preferences: the file and the
// preferences go to disk as one commit, the preferences only when they changed.
bool SaveSystem::Commit(const Save& save, std::string& error) {
    engine::FileTransaction transaction;
    if (!SaveFileStore(SavePath()).Stage(transaction, save, libraryName, error))
        return false;
    const std::string preferences = PlayerPrefs::Contents();
    const bool preferencesChanged = !PlayerPrefs::IsWritten(preferences);
    if (preferencesChanged && !PlayerPrefs::Writable()) {
        error = "cannot write the preferences '" + PlayerPrefs::FilePath() + "'";
        return false;
    }
    if (preferencesChanged)
        transaction.Stage(PlayerPrefs::FilePath(), preferences);
    if (!transaction.Commit(error))
        return false;
    if (preferencesChanged)
        PlayerPrefs::MarkWritten(preferences);
    return true;
}

void SaveSystem::EndHold() {
    if (!held)
        return;
    held = false;
    if (savedWhileHeld)
        RequestSave();
    savedWhileHeld = false;
}

void SaveSystem::RecordSaveFailure(const std::string& reason) {
    unsavedReason = "the club could not be saved: " + reason;
    Log::Error("Save: " + unsavedReason);
    // Raised after the member is set, so a listener that asks UnsavedReason gets the same text.
    saveFailed.Invoke(unsavedReason);
}

void SaveSystem::RequestSave() {
    // Further requests in the frame can be dropped, because the waiting flush serializes the state
    // as it is at the frame's end, their changes included.
    if (!clubLoaded || savePending)
        return;
    savePending = true;
    // A SaveGame earlier in the frame clears savePending but leaves its routine waiting; stopping
    // that one keeps a single flush.
    StopCoroutine(flushRoutine);
    flushRoutine = StartCoroutine(FlushAtEndOfFrame());
}

engine::Routine SaveSystem::FlushAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    if (savePending)
        SaveGame();
}

// Parts that no saveable filled become present but empty; those already filled are left alone.
// Match progression is the exception, taken from the preferences instead.
void SaveSystem::FillMissingParts(Save& save) {
    if (!save.merchandiseList)
        save.merchandiseList.emplace();
    if (!save.playerList)
        save.playerList.emplace();
    if (!save.teamList)
        save.teamList.emplace();
    if (!save.overseerList)
        save.overseerList.emplace();
    if (!save.matchProgression)
        save.matchProgression = SeasonPreferences::Read();
}

void SaveSystem::SaveAndQuit() {
    // Runs before the save, so changes its listeners make to the club are serialized with it. The
    // quit follows whatever SaveGame returns.
    beforeQuitSave.Invoke();
    SaveGame();
    engine::Engine::RequestQuit();
}

}  // namespace BrevaneUtils::System::SaveSystem
