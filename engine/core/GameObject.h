// A node of a scene: a name, an active state, children and components.
#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
class Transform;

class GameObject : public Object {
  public:
    // A new object under `parent`, or at the root of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transformComponent; }
    Scene* scene() const { return owningScene; }
    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    size_t childCount() const { return childObjects.size(); }
    GameObject* GetChild(size_t index) const { return childObjects.at(index).get(); }
    // Finds a descendant by a path of names separated by '/' ("Panel/Buttons/Ok").
    GameObject* Find(std::string_view path) const;
    // Moves this object under another parent (null: to the root of its scene).
    void SetParent(GameObject* newParent);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool value);

    std::string tag;
    int layer = 0;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

  private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive);
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* scene);
    // Recomputes the cached activeInHierarchy of this object and everything under it.
    void RefreshHierarchyActive();

    bool active = true;
    // activeInHierarchy, kept current on every activation and reparenting: the frame loop asks
    // it of every component every frame, and walking the parent chain each time was a third
    // of a headless frame.
    bool hierarchyActive = true;
    Scene* owningScene = nullptr;
    GameObject* parentObject = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(Attach(std::move(component)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : componentList) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsPendingDestroy())
            return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : componentList) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsPendingDestroy()) {
            result.push_back(typed);
        }
    }
    return result;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (const auto& child : childObjects) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy())
        return result;
    auto own = GetComponents<T>();
    result.insert(result.end(), own.begin(), own.end());
    for (const auto& child : childObjects) {
        auto found = child->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject) {
        if (T* found = o->GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace engine
