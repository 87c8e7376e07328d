// Gathers every player of the pool, prices them at boot and saves their confidence, injury and
// selection.
#pragma once

#include "game/framework/Mediator.h"
#include "game/persistence/ISaveable.h"

class Player;

class PlayerPoolManager : public BrevaneUtils::Boilerplates::Mediator<Player, PlayerPoolManager>,
                          public BrevaneUtils::System::SaveSystem::ISaveable {
  public:
    engine::Routine ScriptInit() override;
    void ExecuteActionOnEntireRegistry() override;
    void OnDisable() override;

    void AddToSaveRegistry(BrevaneUtils::Boilerplates::HashSet<ISaveable*>& saveRegistry) override;
    void Serialize(Save& saveFile) override;
    void Deserialize(const Save& saveFile) override;

  private:
    void Restore(const PlayerSaveStructure& entry);
};
