// Adds .NET List<T> objects to a graph as a list that had its elements added one by one looks.
#pragma once

#include "engine/serialization/Graph.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::nrbf {

class ListBuilder {
  public:
    explicit ListBuilder(Graph& graph) : graph(graph) {}

    // A new List<X> after adding `elements` in order: `_items` has the grown capacity with nulls
    // after the elements and `_version` counts the additions. With no elements the list still
    // holds the empty array shared by every such List<X>, as the runtime's static one is.
    NodeRef FromAdditions(const std::string& elementClass, const std::string& library,
                          std::vector<Value> elements);

  private:
    NodeRef SharedEmptyArray(const TypeInfo& elementType);

    Graph& graph;
    std::vector<std::pair<TypeInfo, NodeRef>> emptyArrays;
};

}  // namespace engine::nrbf
