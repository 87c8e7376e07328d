// Loading at boot, saving on request, pause and quit, and the first-run set-up.
#include "game/persistence/SaveSystem.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SeasonPreferences.h"

namespace BrevaneUtils::System::SaveSystem {

using engine::Log;
using engine::PlayerPrefs;

std::string SaveSystem::SavePath() const {
    return engine::AppDataFolder::Path() + FILE_NAME + fileNameExtension;
}

void SaveSystem::OnStart() {
    Log::Info("SaveSystem start getting called");
    if (engine::Application* app = engine::Application::Current()) {
        app->platform().SetNeverSleep(true);
    }
    // The registry must be filled before LoadGame, because Apply and SetUpFirstRun walk it; a
    // saveable that joins later is missed by this load.
    if (!AddToRegistry.Empty())
        AddToRegistry.Invoke(saveRegistry);
    registryCount = saveRegistry.Count();
    LoadGame();
}

void SaveSystem::LoadGame() {
    Log::Info("Loading Data.....");
    const SaveFileStore store(SavePath());
    if (!store.Exists()) {
        Log::Info("No Save Data found");
        SetUpFirstRun();
        clubLoaded = true;
        return;
    }
    std::string unreadable;
    std::optional<Save> save = store.Load(unreadable);
    // Tested before the empty result, which is the same in both cases. With a reason the run ends
    // and clubLoaded stays false, so a SaveGame on the way out writes nothing over the file;
    // without one this is a first run.
    if (!unreadable.empty()) {
        RefuseUnreadableSave(unreadable);
        return;
    }
    if (!save) {
        Log::Warning("No readable save; starting as a first run");
        SetUpFirstRun();
        clubLoaded = true;
        return;
    }
    SetLaunchFlagsForReturningUser();
    Apply(*save);
    // Set last: until then SaveGame and RequestSave do nothing, so a half-applied club is not
    // written.
    clubLoaded = true;
    Log::Info("Loaded Data");
}

// The club may be fine on disk and only out of reach for now, so it is neither replaced nor
// played without: the run ends and says why.
void SaveSystem::RefuseUnreadableSave(const std::string& reason) {
    unsavedReason =
        "the saved club cannot be read (" + reason + "); it is left as it is and the game stops";
    Log::Error("Save: " + unsavedReason);
    engine::Engine::RequestQuit();
}

void SaveSystem::Apply(const Save& save) {
    for (ISaveable* saveable : saveRegistry)
        saveable->Deserialize(save);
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
    // Cleared before anything can fail, so a flush still waiting this frame finds nothing to do. A
    // failed save is therefore not retried until the next request.
    savePending = false;
    if (!clubLoaded) {
        Log::Info("The club is not loaded: nothing to save");
        return true;
    }
    Log::Info("Saving Data.....");
    Save save;
    for (ISaveable* saveable : saveRegistry)
        saveable->Serialize(save);
    FillMissingParts(save);
    // Some purchases are remembered in the preferences: both go to disk together.
    if (!PlayerPrefs::Save()) {
        // Returning here keeps the club file from being written without its preferences.
        RecordSaveFailure("cannot write the preferences '" + PlayerPrefs::FilePath() + "'");
        return false;
    }
    std::string error;
    if (!SaveFileStore(SavePath()).Write(save, libraryName, error)) {
        RecordSaveFailure(error);
        return false;
    }
    // Reached only when both writes succeeded, so an earlier failure's reason stays readable until
    // a save works.
    unsavedReason.clear();
    Log::Info("Saved Data");
    return true;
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
