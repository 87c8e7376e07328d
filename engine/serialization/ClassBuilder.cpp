// Member-by-member construction of class objects.
#include "engine/serialization/ClassBuilder.h"

namespace engine::nrbf {

// Collects member declarations and values side by side, then hands both to the graph as one class
// node. The typed setters all end in Member, so the value at an index belongs to the layout member
// at that index. Strings and arrays become graph nodes at once and leave a reference as the value,
// so they are added before the class itself. Build moves the collected state out, so it must be
// the last call, and the graph must outlive the builder.
ClassBuilder::ClassBuilder(Graph& graph, std::string className, std::string libraryName)
    : graph(graph), layout{std::move(className), std::move(libraryName), {}} {}

// Names are not checked for duplicates; members keep the order of the calls.
ClassBuilder& ClassBuilder::Member(std::string member, TypeInfo type, Value value) {
    layout.members.push_back({std::move(member), std::move(type)});
    values.push_back(value);
    return *this;
}

ClassBuilder& ClassBuilder::Boolean(std::string member, bool value) {
    return Member(std::move(member), TypeInfo::Primitive(PrimitiveType::Boolean), value);
}

ClassBuilder& ClassBuilder::Int32(std::string member, int32_t value) {
    return Member(std::move(member), TypeInfo::Primitive(PrimitiveType::Int32), value);
}

ClassBuilder& ClassBuilder::Int64(std::string member, int64_t value) {
    return Member(std::move(member), TypeInfo::Primitive(PrimitiveType::Int64), value);
}

ClassBuilder& ClassBuilder::Single(std::string member, float value) {
    return Member(std::move(member), TypeInfo::Primitive(PrimitiveType::Single), value);
}

ClassBuilder& ClassBuilder::Double(std::string member, double value) {
    return Member(std::move(member), TypeInfo::Primitive(PrimitiveType::Double), value);
}

ClassBuilder& ClassBuilder::String(std::string member, std::string_view text) {
    return Member(std::move(member), TypeInfo::String(), graph.InternString(text));
}

template <typename T>
ClassBuilder& ClassBuilder::PrimitiveArray(std::string member, PrimitiveType type,
                                           const std::vector<T>& values) {
    std::vector<Value> elements;
    elements.reserve(values.size());
    for (T value : values)
        elements.emplace_back(std::in_place_type<T>, value);
    NodeRef array = graph.AddArray(TypeInfo::Primitive(type), std::move(elements));
    return Member(std::move(member), TypeInfo::PrimitiveArray(type), array);
}

ClassBuilder& ClassBuilder::BooleanArray(std::string member, const std::vector<bool>& values) {
    return PrimitiveArray(std::move(member), PrimitiveType::Boolean, values);
}

ClassBuilder& ClassBuilder::Int32Array(std::string member, const std::vector<int32_t>& values) {
    return PrimitiveArray(std::move(member), PrimitiveType::Int32, values);
}

ClassBuilder& ClassBuilder::Int64Array(std::string member, const std::vector<int64_t>& values) {
    return PrimitiveArray(std::move(member), PrimitiveType::Int64, values);
}

ClassBuilder& ClassBuilder::StringArray(std::string member, const std::vector<std::string>& texts) {
    std::vector<Value> elements;
    elements.reserve(texts.size());
    // Repeated texts share a node: "a", "b", "a" makes three elements but at most two new strings.
    for (const std::string& text : texts)
        elements.push_back(graph.InternString(text));
    NodeRef array = graph.AddArray(TypeInfo::String(), std::move(elements));
    return Member(std::move(member), TypeInfo::StringArray(), array);
}

NodeRef ClassBuilder::Build() {
    // Objects built with an equal layout end up pointing at the same shared one.
    return graph.AddClass(graph.ShareLayout(std::move(layout)), std::move(values));
}

}  // namespace engine::nrbf
