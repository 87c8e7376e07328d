/*
 * Keeps the scene tree, in which a parent owns its children and an object its components.
 * Creating, activating and reparenting all lead to the same callbacks: Awake once, then OnEnable
 * and OnDisable in turn, kept in step by flags on each component. The active state is cached down
 * the tree, so a change of flag or parent has to refresh the subtree before callbacks go out.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) {
    objectName = std::move(name);
}

// Children go before components, and components from the back, so the Transform, attached first by
// Create, is the last to go.
GameObject::~GameObject() {
    while (!childObjects.empty())
        childObjects.pop_back();
    while (!componentList.empty())
        componentList.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->transformComponent = static_cast<Transform*>(raw->Attach(std::make_unique<Transform>()));
    if (parent) {
        raw->parentObject = parent;
        // A new object is active itself and has no children, so copying the parent's state is
        // enough.
        raw->hierarchyActive = parent->hierarchyActive;
        raw->owningScene = parent->owningScene;
        parent->childObjects.push_back(std::move(object));
    } else {
        Engine::Scenes().ActiveOrDefault().AddRoot(std::move(object));
    }
    return raw;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    componentList.push_back(std::move(component));
    Engine::Register(raw);
    // Left asleep here, the component gets its Awake from PropagateActivation later.
    if (Engine::IsBuildingScene() || !activeInHierarchy())
        return raw;
    raw->awoken = true;
    raw->Awake();
    // Awake may have disabled the component, deactivated the object or already brought on
    // OnEnable, so everything is checked again.
    if (raw->enabledSelf && !raw->enableCalled && activeInHierarchy() && !raw->IsPendingDestroy()) {
        raw->enableCalled = true;
        raw->OnEnable();
    }
    return raw;
}

void GameObject::RefreshHierarchyActive() {
    // The parent's cached value must be current already, which is why the refresh runs from the
    // top down.
    hierarchyActive = active && (!parentObject || parentObject->hierarchyActive);
    for (auto& child : childObjects)
        child->RefreshHierarchyActive();
}

void GameObject::SetActive(bool value) {
    if (active == value)
        return;
    bool before = activeInHierarchy();
    active = value;
    RefreshHierarchyActive();
    bool after = activeInHierarchy();
    // Activating a child of an inactive parent changes only its own flag; the callbacks wait until
    // the parent becomes active.
    if (before != after && !Engine::IsBuildingScene())
        PropagateActivation(after);
}

void GameObject::PropagateActivation(bool becameActive) {
    // Index loops: callbacks may add children or components while we walk.
    for (size_t i = 0; i < componentList.size(); ++i) {
        Component* c = componentList[i].get();
        if (c->IsPendingDestroy())
            continue;
        if (becameActive) {
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            // Asks for the active state again because an Awake during this walk may have switched
            // the object off.
            if (c->enabledSelf && !c->enableCalled && activeInHierarchy()) {
                c->enableCalled = true;
                c->OnEnable();
            }
        } else {
            if (c->enableCalled) {
                c->enableCalled = false;
                c->OnDisable();
            }
            Engine::Routines().StopAll(c);
        }
    }
    for (size_t i = 0; i < childObjects.size(); ++i) {
        GameObject* child = childObjects[i].get();
        // A child switched off by itself was inactive before and stays so, along with all beneath
        // it.
        if (child->active)
            child->PropagateActivation(becameActive);
    }
}

// Takes one name per level: "Panel/Ok" looks for Panel among the children, then for Ok inside it.
// Only the first match on a level is followed, so a second Panel is not searched. An empty path
// gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->childObjects) {
            if (child->name() == part && !child->IsPendingDestroy()) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

// Hands ownership to the caller; dropping the result destroys the object with its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (parentObject) {
        auto& siblings = parentObject->childObjects;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        // Moved out before the erase, which would otherwise delete this object.
        std::unique_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        parentObject = nullptr;
        RefreshHierarchyActive();
        return self;
    }
    return owningScene ? owningScene->RemoveRoot(this) : nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    owningScene = scene;
    for (auto& child : childObjects)
        child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parentObject)
        return;
    // Refuses a parent that is this object or lies beneath it, as that would close the tree into a
    // loop.
    for (GameObject* p = newParent; p; p = p->parentObject) {
        if (p == this)
            return;
    }
    // Must be read before Detach, which can refresh the cached state.
    bool before = activeInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    if (!self)
        return;
    if (newParent) {
        parentObject = newParent;
        RefreshHierarchyActive();
        SetSceneRecursive(newParent->owningScene);
        newParent->childObjects.push_back(std::move(self));
    } else {
        Engine::Scenes().ActiveOrDefault().AddRoot(std::move(self));
    }
    bool after = activeInHierarchy();
    if (before != after)
        PropagateActivation(after);
}

size_t GameObject::GetSiblingIndex() const {
    if (!parentObject)
        return 0;
    const auto& siblings = parentObject->childObjects;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

// The index is the final place, counted with the object taken out: moving A to 2 in A, B, C, D
// gives B, C, A, D. Larger values are cut to the last place.
void GameObject::SetSiblingIndex(size_t index) {
    if (!parentObject)
        return;
    auto& siblings = parentObject->childObjects;
    size_t from = GetSiblingIndex();
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (parentObject)
        SetSiblingIndex(parentObject->childObjects.size() - 1);
}

}  // namespace engine
