// Node storage, string interning and layout sharing of the object graph.
#include "engine/serialization/Graph.h"

#include <algorithm>

namespace engine::nrbf {

// Stores nodes by appending, so a NodeRef, being a position in `nodes`, stays valid as the graph
// grows. A pointer or reference to a node does not, because the vector may reallocate on the next
// addition. Two side tables avoid duplicates: `interned` maps a text to its node, and `layouts`
// keeps one copy of each distinct layout.
NodeRef Graph::Add(Node node) {
    nodes.push_back(std::move(node));
    return NodeRef{static_cast<uint32_t>(nodes.size() - 1)};
}

NodeRef Graph::AddString(std::string text) {
    return Add(StringObject{std::move(text)});
}

NodeRef Graph::InternString(std::string_view text) {
    auto found = interned.find(text);
    if (found != interned.end())
        return found->second;
    // Strings added through AddString directly are not in `interned`, so they are never returned
    // here.
    NodeRef ref = AddString(std::string(text));
    interned.emplace(std::string(text), ref);
    return ref;
}

NodeRef Graph::AddClass(std::shared_ptr<const ClassLayout> layout, std::vector<Value> values) {
    return Add(ClassObject{std::move(layout), std::move(values)});
}

NodeRef Graph::AddArray(TypeInfo elementType, std::vector<Value> elements) {
    return Add(ArrayObject{std::move(elementType), std::move(elements)});
}

std::shared_ptr<const ClassLayout> Graph::ShareLayout(ClassLayout layout) {
    // Equality covers name, library and the members' names, types and order, so one class may have
    // several layouts.
    auto same = std::find_if(layouts.begin(), layouts.end(),
                             [&](const auto& known) { return *known == layout; });
    if (same != layouts.end())
        return *same;
    layouts.push_back(std::make_shared<const ClassLayout>(std::move(layout)));
    return layouts.back();
}

std::shared_ptr<const ClassLayout> Graph::LayoutOf(std::string_view className,
                                                   std::string_view libraryName) const {
    // Searches from the newest entry back; sharing an equal layout again does not move it to the
    // end.
    auto same = std::find_if(layouts.rbegin(), layouts.rend(), [&](const auto& known) {
        return known->name == className && known->libraryName == libraryName;
    });
    return same == layouts.rend() ? nullptr : *same;
}

template <typename T>
const T* Graph::NodeAt(const Value& value) const {
    const NodeRef* ref = std::get_if<NodeRef>(&value);
    // The index is checked first because At does no bounds check.
    if (ref == nullptr || !Contains(*ref))
        return nullptr;
    return std::get_if<T>(&At(*ref));
}

const ClassObject* Graph::ClassAt(const Value& value) const {
    const ClassObject* object = NodeAt<ClassObject>(value);
    return object != nullptr && object->layout ? object : nullptr;
}

const ArrayObject* Graph::ArrayAt(const Value& value) const {
    return NodeAt<ArrayObject>(value);
}

const StringObject* Graph::StringAt(const Value& value) const {
    return NodeAt<StringObject>(value);
}

}  // namespace engine::nrbf
