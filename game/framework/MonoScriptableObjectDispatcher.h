// Forwards its own lifecycle events to every data asset of its registry, in list order.
#pragma once

#include "game/framework/MonoScriptableObjectRegistry.h"
#include "game/framework/Singleton.h"

namespace BrevaneUtils::System::MonoScriptableObjects {

class MonoScriptableObjectDispatcher
    : public Boilerplates::Singleton<MonoScriptableObjectDispatcher> {
  public:
    MonoScriptableObjectRegistry* registryReference = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    template <typename Call>
    void Forward(Call call);
};

}  // namespace BrevaneUtils::System::MonoScriptableObjects
