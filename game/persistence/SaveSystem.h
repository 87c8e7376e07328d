// Gathers the saveable managers and writes or reads the one save file of the club state.
#pragma once

#include "engine/core/Event.h"
#include "game/framework/HashSet.h"
#include "game/framework/Singleton.h"
#include "game/persistence/ISaveable.h"
#include "game/persistence/SaveFileStore.h"
#include "game/persistence/records/SaveCodec.h"

#include <string>

namespace BrevaneUtils::System::SaveSystem {

class SaveSystem : public Boilerplates::Singleton<SaveSystem> {
  public:
    using AddToRegistryCallback = engine::Event<Boilerplates::HashSet<ISaveable*>&>;

    static constexpr const char* FILE_NAME = "/save";
    // The preferences of a club whose save is gone, kept beside the new club's as this + N.
    static constexpr const char* ORPHAN_SUFFIX = ".orphan-";

    // Saveables add and remove themselves, keyed by address.
    static inline AddToRegistryCallback AddToRegistry;

    // Scene data: the file name's suffix and the code library named in the file.
    std::string fileNameExtension = ".dat";
    std::string libraryName = SaveCodec::DEFAULT_LIBRARY;
    int registryCount = 0;

    // Raised on quit just before the last save, for what must be settled before the club
    // is written for good.
    engine::Event<> beforeQuitSave;
    // Raised with the reason whenever a save could not be written.
    engine::Event<const std::string&> saveFailed;

    // The app data folder + "/save" + the extension.
    std::string SavePath() const;

    // Once, at boot: gathers the saveables and loads the file or sets up a first run.
    void OnStart();
    void LoadGame();
    // False, with the file on disk left as it was, when the new one could not be written.
    // Before the club is loaded there is nothing to save: nothing is written and it is true.
    bool SaveGame();
    void SaveAndQuit();
    // A lasting change of the club: saved once at the end of this frame, however many changes
    // the frame makes, or sooner by a save point that comes first.
    void RequestSave();

    void OnDestroy() override;

    // While held, saves wait: a change made in two steps (a release and the purchase that
    // fills its place) goes to disk as one. A save asked for meanwhile is made when it ends.
    void HoldSaves() { held = true; }
    void EndHold();
    bool IsHeld() const { return held; }

    bool IsClubLoaded() const { return clubLoaded; }
    bool IsSavePending() const { return savePending; }
    // Why the club on disk is not the club in play (the last save failed, or the file could
    // not be read at boot); empty while all is well.
    const std::string& UnsavedReason() const { return unsavedReason; }

  private:
    Boilerplates::HashSet<ISaveable*> saveRegistry;
    bool clubLoaded = false;
    bool savePending = false;
    // Serializing: the saveables' own flushes of the preferences are part of this save.
    bool saving = false;
    bool held = false;
    bool savedWhileHeld = false;
    // The club has a save file: loaded from one or saved at least once.
    bool clubOnDisk = false;
    engine::RoutineHandle flushRoutine;
    std::string unsavedReason;

    engine::Routine FlushAtEndOfFrame();
    void RefuseUnreadableSave(const std::string& reason);
    void RecordSaveFailure(const std::string& reason);
    bool Commit(const Save& save, std::string& error);
    void MarkClubLoaded();

    bool KeepOrphanedPreferences();
    void SetUpFirstRun();
    void SetLaunchFlagsForReturningUser();
    static void KeepTheFirstRunBehind(const Save& save);
    void Apply(const Save& save);
    static void FillMissingParts(Save& save);
};

}  // namespace BrevaneUtils::System::SaveSystem
