// Helpers over the primitive type codes of the object-graph model.
#include "engine/serialization/NrbfTypes.h"

namespace engine::nrbf {

// Ties the primitive type codes to the C++ alternatives of Value, to raw sizes and to printable
// names, and decides which kinds of node a declared type may refer to. The size switch and the
// chain of holds_alternative tests cover the same five types, so a type added to one has to be
// added to the other. A size of 0 is how the writer recognises a type it has to refuse.
int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::Double:
            return 8;
        default:
            return 0;
    }
}

PrimitiveType PrimitiveTypeOf(const Value& value) {
    if (std::holds_alternative<bool>(value))
        return PrimitiveType::Boolean;
    if (std::holds_alternative<int32_t>(value))
        return PrimitiveType::Int32;
    if (std::holds_alternative<int64_t>(value))
        return PrimitiveType::Int64;
    if (std::holds_alternative<float>(value))
        return PrimitiveType::Single;
    if (std::holds_alternative<double>(value))
        return PrimitiveType::Double;
    return PrimitiveType::None;
}

// None is ruled out first because PrimitiveTypeOf also gives None for null and references; without
// the test a null would match a declared None. The match is exact: an int32_t value does not pass
// as Int64.
bool HoldsPrimitive(const Value& value, PrimitiveType type) {
    return type != PrimitiveType::None && PrimitiveTypeOf(value) == type;
}

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "none";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached for a code that has no enumerator, such as 4, which a cast from a raw byte can
    // produce.
    return "unknown";
}

// Compares only the kind of node, not element types, class names or libraries: an array of Int32
// passes for a declared StringArray.
bool FitsDeclaredType(const TypeInfo& type, const Node& node) {
    switch (type.binaryType) {
        case BinaryType::String:
            return std::holds_alternative<StringObject>(node);
        case BinaryType::PrimitiveArray:
        case BinaryType::StringArray:
        case BinaryType::ObjectArray:
            return std::holds_alternative<ArrayObject>(node);
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // Typed arrays are declared by class name ("X[]").
            return !std::holds_alternative<StringObject>(node);
        case BinaryType::Object:
            return true;
        // Primitives are stored in the value itself, so no node can stand for one.
        case BinaryType::Primitive:
            return false;
    }
    return false;
}

}  // namespace engine::nrbf
