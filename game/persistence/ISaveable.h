// What a manager implements to write its part of the save file and read it back.
#pragma once

#include "game/framework/HashSet.h"
#include "game/persistence/records/Save.h"

namespace BrevaneUtils::System::SaveSystem {

class ISaveable {
  public:
    virtual ~ISaveable() = default;
    virtual void AddToSaveRegistry(Boilerplates::HashSet<ISaveable*>& registry) = 0;
    virtual void Serialize(Save& saveFile) = 0;
    // Returns at once when the implementer's part is absent from the file.
    virtual void Deserialize(const Save& saveFile) = 0;
    // When there is no save to read: the implementer's part as a new club starts it.
    virtual void SetUpFirstRun() {}
};

}  // namespace BrevaneUtils::System::SaveSystem
