// Typed, checked reading of one class object's members by name. Every failure names the class
// and the member; the first one is kept in the error text shared by a whole decoding.
#pragma once

#include "engine/serialization/Graph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class MemberReader {
  public:
    MemberReader(const Graph& graph, const ClassObject& object, std::string& error);

    bool Boolean(std::string_view member, bool& out);
    bool Int32(std::string_view member, int32_t& out);
    bool Int64(std::string_view member, int64_t& out);
    bool Single(std::string_view member, float& out);
    bool Double(std::string_view member, double& out);
    // A null string reads as empty, a null array as no elements.
    bool String(std::string_view member, std::string& out);
    bool BooleanArray(std::string_view member, std::vector<bool>& out);
    bool Int32Array(std::string_view member, std::vector<int32_t>& out);
    bool Int64Array(std::string_view member, std::vector<int64_t>& out);
    bool StringArray(std::string_view member, std::vector<std::string>& out);
    // An array member's elements, or nothing when it is null.
    bool Array(std::string_view member, std::optional<std::vector<Value>>& out);
    // A List<T> member's elements, or nothing when it is null.
    bool List(std::string_view member, std::optional<std::vector<Value>>& out);
    // A member holding an object of the named class, or nullptr when it is null.
    bool Object(std::string_view member, std::string_view className, const ClassObject*& out);

    bool Fail(std::string_view member, std::string_view problem);
    const std::string& ClassName() const { return object.layout->name; }

  private:
    const Value* Find(std::string_view member);
    bool ClassMember(std::string_view member, const ClassObject*& out);
    template <typename T>
    bool Primitive(std::string_view member, PrimitiveType type, T& out);
    template <typename T>
    bool PrimitiveArray(std::string_view member, PrimitiveType type, std::vector<T>& out);
    // The array a member refers to; nullptr for null (and then `ok` stays true).
    const ArrayObject* ArrayMember(std::string_view member, const Value& value, bool& ok);

    const Graph& graph;
    const ClassObject& object;
    std::string& error;
};

}  // namespace engine::nrbf
