// The data assets that receive forwarded lifecycle calls, in list order.
#pragma once

#include <vector>

#include "game/framework/MonoScriptableObject.h"

namespace BrevaneUtils::System::MonoScriptableObjects {

class MonoScriptableObjectRegistry : public engine::ScriptableObject {
public:
    std::vector<MonoScriptableObject*> registry;
};

}  // namespace BrevaneUtils::System::MonoScriptableObjects
