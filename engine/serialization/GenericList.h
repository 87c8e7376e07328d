// The shape of a .NET List<T> in a graph: a system class with `_items` (an array whose length is
// the capacity), `_size` and `_version`.
#pragma once

#include "engine/serialization/Graph.h"
#include "engine/serialization/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class GenericList {
  public:
    // "System.Collections.Generic.List`1[[X, library]]".
    static std::string TypeName(std::string_view elementClass, std::string_view library);
    static bool IsListType(std::string_view className);
    // Capacity of a new list after `count` additions: 0, then 4, doubling whenever it is full.
    static size_t CapacityAfter(size_t count);
    // The first `_size` items, after checking the list's shape.
    static Result<std::vector<Value>> Elements(const Graph& graph, const ClassObject& list);
};

}  // namespace engine::nrbf
