// The data assets that receive forwarded lifecycle calls, in list order.
#pragma once

#include "game/framework/MonoScriptableObject.h"

#include <vector>

namespace BrevaneUtils::System::MonoScriptableObjects {

class MonoScriptableObjectRegistry : public engine::ScriptableObject {
  public:
    std::vector<MonoScriptableObject*> registry;
};

}  // namespace BrevaneUtils::System::MonoScriptableObjects
