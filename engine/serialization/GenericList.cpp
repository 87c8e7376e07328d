// Naming, growth and reading of List<T> records.
#include "engine/serialization/GenericList.h"

#include <algorithm>
#include <cstdint>

namespace engine::nrbf {

namespace {

// Names, recognises and unpacks .NET List<T> records held as class objects. Elements checks the
// class name, the three members, the count and the array in that order, and fails with a message
// naming the class at the first mismatch.
constexpr std::string_view LIST_PREFIX = "System.Collections.Generic.List`1[[";
constexpr size_t FIRST_CAPACITY = 4;

const Value* FindMember(const ClassObject& object, std::string_view name) {
    const auto& members = object.layout->members;
    auto found = std::find_if(members.begin(), members.end(),
                              [&](const MemberInfo& member) { return member.name == name; });
    if (found == members.end())
        return nullptr;
    // The layout and the values are parallel, but a object may hold fewer values than its layout
    // declares, which counts as missing.
    size_t index = static_cast<size_t>(found - members.begin());
    return index < object.values.size() ? &object.values[index] : nullptr;
}

}  // namespace

std::string GenericList::TypeName(std::string_view elementClass, std::string_view library) {
    std::string name(LIST_PREFIX);
    name.append(elementClass).append(", ").append(library).append("]]");
    return name;
}

bool GenericList::IsListType(std::string_view className) {
    return className.starts_with(LIST_PREFIX) && className.ends_with("]]");
}

size_t GenericList::CapacityAfter(size_t count) {
    if (count == 0)
        return 0;
    size_t capacity = FIRST_CAPACITY;
    // For 9 items the capacity goes 4, 8, 16.
    while (capacity < count)
        capacity *= 2;
    return capacity;
}

Result<std::vector<Value>> GenericList::Elements(const Graph& graph, const ClassObject& list) {
    using Out = Result<std::vector<Value>>;
    const std::string& name = list.layout->name;
    if (!IsListType(name))
        return Out::Fail(name + " is not a List");
    const Value* items = FindMember(list, "_items");
    const Value* size = FindMember(list, "_size");
    // The version only has to be present; its value is not read.
    if (items == nullptr || size == nullptr || FindMember(list, "_version") == nullptr) {
        return Out::Fail(name + ": missing _items, _size or _version");
    }
    const int32_t* count = std::get_if<int32_t>(size);
    if (count == nullptr || *count < 0)
        return Out::Fail(name + "._size: not a count");
    // A null array is accepted for an empty list only; with a positive count it fails below as not
    // an array.
    if (std::holds_alternative<Null>(*items) && *count == 0)
        return Out::Ok({});
    const ArrayObject* array = graph.ArrayAt(*items);
    if (array == nullptr)
        return Out::Fail(name + "._items: not an array");
    // The cast is sound because negative counts were refused above.
    if (static_cast<size_t>(*count) > array->elements.size()) {
        return Out::Fail(name + "._size: larger than _items");
    }
    // Spare capacity is dropped: size 5 in an array of 8 yields the first 5.
    return Out::Ok(std::vector<Value>(array->elements.begin(), array->elements.begin() + *count));
}

}  // namespace engine::nrbf
