// The vocabulary of the MS-NRBF object-graph model: record and type codes, values and graph nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// All codes are named so a reader can report them; the model holds Boolean, Int32, Int64, Single
// and Double. None is ours: "no primitive type".
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Index of a node in its Graph.
struct NodeRef {
    uint32_t index = 0;
    bool operator==(const NodeRef&) const = default;
};

using Null = std::monostate;
// A member or element value: null, a primitive, or a reference to a string, object or array node.
using Value = std::variant<Null, bool, int32_t, int64_t, float, double, NodeRef>;

// The declared type of a member or of array elements, with its additional type info.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                              // SystemClass and Class
    std::string libraryName;                            // Class

    static TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeInfo Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static TypeInfo PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static TypeInfo StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static TypeInfo ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
    bool operator==(const TypeInfo&) const = default;
};

struct MemberInfo {
    std::string name;
    TypeInfo type;
    bool operator==(const MemberInfo&) const = default;
};

// A class's name, its library (empty for the core library, whose classes are "system" classes)
// and its members in order.
struct ClassLayout {
    std::string name;
    std::string libraryName;
    std::vector<MemberInfo> members;

    bool IsSystem() const { return libraryName.empty(); }
    bool operator==(const ClassLayout&) const = default;
};

// One value per member of the layout, in member order.
struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;
};

// A single-dimension array, zero-based.
struct ArrayObject {
    TypeInfo elementType;
    std::vector<Value> elements;
};

struct StringObject {
    std::string text;
};

using Node = std::variant<ClassObject, ArrayObject, StringObject>;

// Bytes of one raw value of a primitive type the model holds; 0 for any other type.
int PrimitiveSize(PrimitiveType type);
// Whether the value is of the C++ type that holds the primitive type.
bool HoldsPrimitive(const Value& value, PrimitiveType type);
// The primitive type of a primitive value; None for null and references.
PrimitiveType PrimitiveTypeOf(const Value& value);
std::string_view PrimitiveName(PrimitiveType type);
// Whether a member or element of this declared type may refer to this node.
bool FitsDeclaredType(const TypeInfo& type, const Node& node);

}  // namespace engine::nrbf
