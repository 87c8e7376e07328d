// Owns every data asset of the run and finds them by type and name.
#pragma once

#include "engine/core/ScriptableObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase {
  public:
    template <typename T>
    static T* Add(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        Assets().push_back(std::move(asset));
        return raw;
    }
    template <typename T>
    static T* Find(std::string_view name) {
        for (const auto& a : Assets()) {
            if (auto* typed = dynamic_cast<T*>(a.get()); typed && a->name() == name)
                return typed;
        }
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> All() {
        std::vector<T*> result;
        for (const auto& a : Assets()) {
            if (auto* typed = dynamic_cast<T*>(a.get()))
                result.push_back(typed);
        }
        return result;
    }
    static size_t Count() { return Assets().size(); }
    // Drops every asset; the end of a run or a test.
    static void Clear() { Assets().clear(); }

  private:
    static std::vector<std::unique_ptr<ScriptableObject>>& Assets() {
        static std::vector<std::unique_ptr<ScriptableObject>> assets;
        return assets;
    }
};

}  // namespace engine
