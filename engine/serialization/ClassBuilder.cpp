// Member-by-member construction of class objects.
#include "engine/serialization/ClassBuilder.h"

namespace engine::nrbf {

// Each typed setter pairs its value with a TypeInfo and goes through Member, which compares the
// call with the layout the graph holds for this class. While the calls match, only `values` grows
// and `known` stands for the layout. At the first difference, or when Build finds members left
// over, LeaveKnown switches to the builder's own `layout`, which then describes `values` one for
// one. Build moves the collected state into the graph, so it is called once, after the last
// member.
ClassBuilder::ClassBuilder(Graph& graph, std::string_view className, std::string_view libraryName)
    : graph(graph), known(graph.LayoutOf(className, libraryName)) {
    if (known)
        values.reserve(known->members.size());
    else
        layout = {std::string(className), std::string(libraryName), {}};
}

ClassBuilder& ClassBuilder::Member(std::string_view member, TypeInfo type, Value value) {
    // Runs before the value is stored, because values.size() serves as the index of the member
    // being added.
    if (known && !FollowsKnown(member, type))
        LeaveKnown();
    // Also taken right after LeaveKnown, so the member that differed is appended behind the copied
    // ones.
    if (!known)
        layout.members.push_back({std::string(member), std::move(type)});
    values.push_back(value);
    return *this;
}

bool ClassBuilder::FollowsKnown(std::string_view member, const TypeInfo& type) const {
    const std::size_t next = values.size();
    // The bound comes first: a member beyond the known layout's last one counts as a difference
    // and is never used as an index.
    return next < known->members.size() && known->members[next].name == member &&
           known->members[next].type == type;
}

// From here on the object has a layout of its own, beginning with the members it shares.
void ClassBuilder::LeaveKnown() {
    // With known members A, B, C and calls A, B, D, two values are stored when D arrives, so A and
    // B are copied and Member then adds D.
    layout = {known->name, known->libraryName,
              std::vector<MemberInfo>(
                  known->members.begin(),
                  known->members.begin() + static_cast<std::ptrdiff_t>(values.size()))};
    // Comes after the copy, which reads through `known`.
    known.reset();
}

ClassBuilder& ClassBuilder::Boolean(std::string_view member, bool value) {
    return Member(member, TypeInfo::Primitive(PrimitiveType::Boolean), value);
}

ClassBuilder& ClassBuilder::Int32(std::string_view member, int32_t value) {
    return Member(member, TypeInfo::Primitive(PrimitiveType::Int32), value);
}

ClassBuilder& ClassBuilder::Int64(std::string_view member, int64_t value) {
    return Member(member, TypeInfo::Primitive(PrimitiveType::Int64), value);
}

ClassBuilder& ClassBuilder::Single(std::string_view member, float value) {
    return Member(member, TypeInfo::Primitive(PrimitiveType::Single), value);
}

ClassBuilder& ClassBuilder::Double(std::string_view member, double value) {
    return Member(member, TypeInfo::Primitive(PrimitiveType::Double), value);
}

ClassBuilder& ClassBuilder::String(std::string_view member, std::string_view text) {
    return Member(member, TypeInfo::String(), graph.InternString(text));
}

template <typename T>
ClassBuilder& ClassBuilder::PrimitiveArray(std::string_view member, PrimitiveType type,
                                           const std::vector<T>& values) {
    std::vector<Value> elements;
    elements.reserve(values.size());
    for (T value : values)
        elements.emplace_back(std::in_place_type<T>, value);
    // Each call adds a new array node, so equal arrays stay separate objects, unlike equal
    // strings.
    NodeRef array = graph.AddArray(TypeInfo::Primitive(type), std::move(elements));
    return Member(member, TypeInfo::PrimitiveArray(type), array);
}

ClassBuilder& ClassBuilder::BooleanArray(std::string_view member, const std::vector<bool>& values) {
    return PrimitiveArray(member, PrimitiveType::Boolean, values);
}

ClassBuilder& ClassBuilder::Int32Array(std::string_view member,
                                       const std::vector<int32_t>& values) {
    return PrimitiveArray(member, PrimitiveType::Int32, values);
}

ClassBuilder& ClassBuilder::Int64Array(std::string_view member,
                                       const std::vector<int64_t>& values) {
    return PrimitiveArray(member, PrimitiveType::Int64, values);
}

ClassBuilder& ClassBuilder::StringArray(std::string_view member,
                                        const std::vector<std::string>& texts) {
    std::vector<Value> elements;
    elements.reserve(texts.size());
    for (const std::string& text : texts)
        elements.push_back(graph.InternString(text));
    NodeRef array = graph.AddArray(TypeInfo::String(), std::move(elements));
    return Member(member, TypeInfo::StringArray(), array);
}

NodeRef ClassBuilder::Build() {
    // Matching a prefix is not enough: two values against three known members would leave the
    // object short of a value, so it gets a two-member layout.
    if (known && values.size() < known->members.size())
        LeaveKnown();
    if (known)
        return graph.AddClass(std::move(known), std::move(values));
    // ShareLayout can still find an equal layout, since the constructor looked at just one of
    // those the class may have.
    return graph.AddClass(graph.ShareLayout(std::move(layout)), std::move(values));
}

}  // namespace engine::nrbf
