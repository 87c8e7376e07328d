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

    // Saveables add and remove themselves, keyed by address.
    static inline AddToRegistryCallback AddToRegistry;

    // Scene data: the file name's suffix and the code library named in the file.
    std::string fileNameExtension = ".dat";
    std::string libraryName = SaveCodec::DEFAULT_LIBRARY;
    int registryCount = 0;

    // The app data folder + "/save" + the extension.
    std::string SavePath() const;

    // Once, at boot: gathers the saveables and loads the file or sets up a first run.
    void OnStart();
    void LoadGame();
    // False, with the file on disk left as it was, when the new one could not be written.
    bool SaveGame();
    void SaveAndQuit();

  private:
    Boilerplates::HashSet<ISaveable*> saveRegistry;

    void SetUpFirstRun();
    void SetLaunchFlagsForReturningUser();
    void Apply(const Save& save);
    static void FillMissingParts(Save& save);
};

}  // namespace BrevaneUtils::System::SaveSystem
