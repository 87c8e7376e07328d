#include "game/scenes/BootScene.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/MonoScriptableObjectDispatcher.h"
#include "game/framework/ScenesManager.h"

using BrevaneUtils::System::ScenesManager;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectDispatcher;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

namespace {

template <typename T>
T* AddPersistent(engine::GameObject* root) {
    T* component = root->AddComponent<T>();
    component->shouldPersist = true;
    return component;
}

}  // namespace

void BootScene::Build(engine::Scene&) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto* dispatcher = AddPersistent<MonoScriptableObjectDispatcher>(managers);
    dispatcher->registryReference = engine::AssetDatabase::Find<MonoScriptableObjectRegistry>(
        "MonoScriptableObjectRegistry");
    AddPersistent<GlobalDefines>(managers);
    AddPersistent<ScenesManager>(managers);
}
