/*
 * Finds the scene object that a tutorial target names by walking the loaded scenes depth first.
 * Get keeps what Find returned and searches again only while it holds no object and has a path.
 */
#include "game/tutorials/TutorialTarget.h"

#include "engine/core/Engine.h"

#include <functional>

namespace {

// Depth first until the visitor says stop.
bool Visit(engine::GameObject& object, const std::function<bool(engine::GameObject&)>& visit) {
    if (visit(object))
        return true;
    for (size_t i = 0; i < object.childCount(); ++i) {
        if (Visit(*object.GetChild(i), visit))
            return true;
    }
    return false;
}

void VisitLoaded(const std::function<bool(engine::GameObject&)>& visit) {
    for (engine::Scene* scene : engine::Engine::Scenes().LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (Visit(*root, visit))
                return;
        }
    }
}

}  // namespace

engine::GameObject* TutorialTarget::Get() const {
    if (!object && !path.empty())
        object = Find(path);
    return object.Get();
}

engine::GameObject* TutorialTarget::Find(std::string_view path) {
    // "A/B/C" splits into "A" and "B/C"; without a slash, npos makes the first part the whole
    // path.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    engine::GameObject* active = nullptr;
    engine::GameObject* inactive = nullptr;
    VisitLoaded([&](engine::GameObject& candidate) {
        if (candidate.IsPendingDestroy() || candidate.name() != first)
            return false;
        engine::GameObject* found = rest.empty() ? &candidate : candidate.Find(rest);
        if (!found || found->IsPendingDestroy())
            return false;
        if (found->activeInHierarchy()) {
            active = found;
            return true;
        }
        // The first inactive match is only a fallback: the walk goes on, and an active match found
        // later wins.
        if (!inactive)
            inactive = found;
        return false;
    });
    return active ? active : inactive;
}
