// Checked member access for decoding class objects into typed records.
#include "engine/serialization/MemberReader.h"

#include "engine/serialization/GenericList.h"

#include <algorithm>

namespace engine::nrbf {

// Reads members of one class object by name and copies them into typed outputs. Find locates the
// value by its position in the layout, the typed methods check what it holds, and node references
// are followed through the graph. Failures go through Fail, which fills the shared error text and
// returns false, so a caller can chain reads with && and report the text once. The reader keeps
// references to the graph, the object and the error text, so they must outlive it.
MemberReader::MemberReader(const Graph& graph, const ClassObject& object, std::string& error)
    : graph(graph), object(object), error(error) {}

// A text already present is kept, so later failures in the same decoding do not hide the first. A
// class Foo without a member `count` gives "Foo.count: missing".
bool MemberReader::Fail(std::string_view member, std::string_view problem) {
    if (error.empty()) {
        error.append(ClassName()).append(".").append(member).append(": ").append(problem);
    }
    return false;
}

// Layout members and object values are parallel lists, so the position of the name is the position
// of the value. The returned pointer points into the object and nothing is copied.
const Value* MemberReader::Find(std::string_view member) {
    const auto& members = object.layout->members;
    auto found = std::find_if(members.begin(), members.end(),
                              [&](const MemberInfo& info) { return info.name == member; });
    auto index = static_cast<size_t>(found - members.begin());
    // An object with fewer values than its layout has members is treated as lacking the rest,
    // instead of being read past its end.
    if (found == members.end() || index >= object.values.size()) {
        Fail(member, "missing");
        return nullptr;
    }
    return &object.values[index];
}

template <typename T>
bool MemberReader::Primitive(std::string_view member, PrimitiveType type, T& out) {
    const Value* value = Find(member);
    if (value == nullptr)
        return false;
    // No conversion between number types: an Int32 value read through Int64 fails, and `out` keeps
    // its former content.
    const T* held = std::get_if<T>(value);
    if (held == nullptr)
        return Fail(member, "expected " + std::string(PrimitiveName(type)));
    out = *held;
    return true;
}

bool MemberReader::Boolean(std::string_view member, bool& out) {
    return Primitive(member, PrimitiveType::Boolean, out);
}

bool MemberReader::Int32(std::string_view member, int32_t& out) {
    return Primitive(member, PrimitiveType::Int32, out);
}

bool MemberReader::Int64(std::string_view member, int64_t& out) {
    return Primitive(member, PrimitiveType::Int64, out);
}

bool MemberReader::Single(std::string_view member, float& out) {
    return Primitive(member, PrimitiveType::Single, out);
}

bool MemberReader::Double(std::string_view member, double& out) {
    return Primitive(member, PrimitiveType::Double, out);
}

bool MemberReader::String(std::string_view member, std::string& out) {
    const Value* value = Find(member);
    if (value == nullptr)
        return false;
    if (std::holds_alternative<Null>(*value)) {
        out.clear();
        return true;
    }
    const StringObject* text = graph.StringAt(*value);
    if (text == nullptr)
        return Fail(member, "expected a string");
    out = text->text;
    return true;
}

const ArrayObject* MemberReader::ArrayMember(std::string_view member, const Value& value,
                                             bool& ok) {
    ok = true;
    if (std::holds_alternative<Null>(value))
        return nullptr;
    const ArrayObject* array = graph.ArrayAt(value);
    // A nullptr result alone could also mean a null member, so `ok` is what tells the two apart.
    if (array == nullptr)
        ok = Fail(member, "expected an array");
    return array;
}

template <typename T>
bool MemberReader::PrimitiveArray(std::string_view member, PrimitiveType type,
                                  std::vector<T>& out) {
    const Value* value = Find(member);
    if (value == nullptr)
        return false;
    bool ok = false;
    const ArrayObject* array = ArrayMember(member, *value, ok);
    out.clear();
    if (array == nullptr)
        return ok;
    // The declared element type is compared before the elements, so an empty array of another type
    // is refused too.
    if (array->elementType != TypeInfo::Primitive(type)) {
        return Fail(member, "expected an array of " + std::string(PrimitiveName(type)));
    }
    out.reserve(array->elements.size());
    for (const Value& element : array->elements) {
        const T* held = std::get_if<T>(&element);
        if (held == nullptr)
            return Fail(member, "element of the wrong type");
        out.push_back(*held);
    }
    return true;
}

bool MemberReader::BooleanArray(std::string_view member, std::vector<bool>& out) {
    return PrimitiveArray(member, PrimitiveType::Boolean, out);
}

bool MemberReader::Int32Array(std::string_view member, std::vector<int32_t>& out) {
    return PrimitiveArray(member, PrimitiveType::Int32, out);
}

bool MemberReader::Int64Array(std::string_view member, std::vector<int64_t>& out) {
    return PrimitiveArray(member, PrimitiveType::Int64, out);
}

bool MemberReader::StringArray(std::string_view member, std::vector<std::string>& out) {
    std::optional<std::vector<Value>> elements;
    if (!Array(member, elements))
        return false;
    out.clear();
    if (!elements)
        return true;
    out.reserve(elements->size());
    for (const Value& element : *elements) {
        const StringObject* text = graph.StringAt(element);
        // StringAt gives nullptr for a null as well as for another kind of value; a null element
        // becomes an empty string, so {"a", null} reads as {"a", ""}.
        if (text == nullptr && !std::holds_alternative<Null>(element)) {
            return Fail(member, "expected an array of strings");
        }
        out.push_back(text == nullptr ? std::string() : text->text);
    }
    return true;
}

bool MemberReader::Array(std::string_view member, std::optional<std::vector<Value>>& out) {
    const Value* value = Find(member);
    if (value == nullptr)
        return false;
    bool ok = false;
    const ArrayObject* array = ArrayMember(member, *value, ok);
    out.reset();
    // A null member leaves `out` without a value, while an empty array gives an engaged, empty
    // vector.
    if (array != nullptr)
        out = array->elements;
    return ok;
}

bool MemberReader::List(std::string_view member, std::optional<std::vector<Value>>& out) {
    out.reset();
    const ClassObject* list = nullptr;
    if (!ClassMember(member, list))
        return false;
    if (list == nullptr)
        return true;
    auto elements = GenericList::Elements(graph, *list);
    if (!elements)
        return Fail(member, elements.Error());
    out = elements.Take();
    return true;
}

bool MemberReader::ClassMember(std::string_view member, const ClassObject*& out) {
    out = nullptr;
    const Value* value = Find(member);
    if (value == nullptr)
        return false;
    // True with `out` still nullptr means a null member, so callers have to test `out` before
    // using it.
    if (std::holds_alternative<Null>(*value))
        return true;
    out = graph.ClassAt(*value);
    return out != nullptr || Fail(member, "expected an object");
}

bool MemberReader::Object(std::string_view member, std::string_view className,
                          const ClassObject*& out) {
    if (!ClassMember(member, out))
        return false;
    if (out != nullptr && out->layout->name != className) {
        // Cleared so that a caller does not get an object of another class along with the failure.
        out = nullptr;
        return Fail(member, "expected a " + std::string(className));
    }
    return true;
}

}  // namespace engine::nrbf
