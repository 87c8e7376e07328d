// An MS-NRBF object graph: nodes (class objects, arrays, strings) that refer to each other by
// index, and the root. Node identity is what the writer shares, so one node written twice is one
// record and then references.
#pragma once

#include "engine/serialization/NrbfTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class Graph {
  public:
    NodeRef Add(Node node);
    NodeRef AddString(std::string text);
    // One string node per text, the way .NET literals are one object each.
    NodeRef InternString(std::string_view text);
    NodeRef AddClass(std::shared_ptr<const ClassLayout> layout, std::vector<Value> values);
    NodeRef AddArray(TypeInfo elementType, std::vector<Value> elements);
    // The graph's one layout equal to this one, so objects of a class share it.
    std::shared_ptr<const ClassLayout> ShareLayout(ClassLayout layout);
    // The layout last shared for that class, if any.
    std::shared_ptr<const ClassLayout> LayoutOf(std::string_view className,
                                                std::string_view libraryName) const;

    void SetRoot(NodeRef node) { root = node; }
    std::optional<NodeRef> Root() const { return root; }

    size_t Size() const { return nodes.size(); }
    bool Contains(NodeRef ref) const { return ref.index < nodes.size(); }
    const Node& At(NodeRef ref) const { return nodes[ref.index]; }
    Node& At(NodeRef ref) { return nodes[ref.index]; }

    // The node a value refers to, when it refers to one of that kind; nullptr otherwise (also for
    // a class object without a layout).
    const ClassObject* ClassAt(const Value& value) const;
    const ArrayObject* ArrayAt(const Value& value) const;
    const StringObject* StringAt(const Value& value) const;

  private:
    template <typename T>
    const T* NodeAt(const Value& value) const;

    std::vector<Node> nodes;
    std::optional<NodeRef> root;
    std::map<std::string, NodeRef, std::less<>> interned;
    std::vector<std::shared_ptr<const ClassLayout>> layouts;
};

}  // namespace engine::nrbf
