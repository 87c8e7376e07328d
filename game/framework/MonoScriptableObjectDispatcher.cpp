/*
 * Relays four lifecycle events through one helper, which is handed a lambda naming the callback to
 * make. Nothing is forwarded while no registry is set.
 */
#include "game/framework/MonoScriptableObjectDispatcher.h"

namespace BrevaneUtils::System::MonoScriptableObjects {

template <typename Call>
void MonoScriptableObjectDispatcher::Forward(Call call) {
    if (!registryReference)
        return;
    // A copy: a callback may change what the registry lists.
    auto entries = registryReference->registry;
    for (MonoScriptableObject* entry : entries) {
        // Empty slots in the list are skipped.
        if (entry)
            call(*entry);
    }
}

void MonoScriptableObjectDispatcher::Awake() {
    Forward([](MonoScriptableObject& o) { o.AwakeCallback(); });
}

void MonoScriptableObjectDispatcher::OnEnable() {
    // This override hides the base's version, which keeps the object across scene loads when
    // shouldPersist is set.
    Singleton::OnEnable();
    Forward([](MonoScriptableObject& o) { o.OnEnableCallback(); });
}

void MonoScriptableObjectDispatcher::Start() {
    Forward([](MonoScriptableObject& o) { o.StartCallback(); });
}

void MonoScriptableObjectDispatcher::OnDisable() {
    Forward([](MonoScriptableObject& o) { o.OnDisableCallback(); });
}

}  // namespace BrevaneUtils::System::MonoScriptableObjects
