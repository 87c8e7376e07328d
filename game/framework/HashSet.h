// A set that keeps the order in which its members were added, as the registries are walked.
#pragma once

#include <algorithm>
#include <vector>

namespace BrevaneUtils::Boilerplates {

template <typename T>
class HashSet {
  public:
    // False when the member was already present.
    bool Add(const T& value) {
        if (Contains(value))
            return false;
        items.push_back(value);
        return true;
    }
    bool Remove(const T& value) { return std::erase(items, value) > 0; }
    bool Contains(const T& value) const {
        return std::find(items.begin(), items.end(), value) != items.end();
    }
    int Count() const { return static_cast<int>(items.size()); }
    void Clear() { items.clear(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

  private:
    std::vector<T> items;
};

}  // namespace BrevaneUtils::Boilerplates
