// A data asset that takes lifecycle calls forwarded by the dispatcher.
#pragma once

#include "engine/core/ScriptableObject.h"

namespace BrevaneUtils::System::MonoScriptableObjects {

class MonoScriptableObject : public engine::ScriptableObject {
  public:
    virtual void OnEnableCallback() {}
    virtual void AwakeCallback() {}
    virtual void StartCallback() {}
    virtual void OnDisableCallback() {}
};

}  // namespace BrevaneUtils::System::MonoScriptableObjects
