// Builds one class object of a graph member by member: each call declares the member's type and
// sets its value, so the layout and the values cannot drift apart.
#pragma once

#include "engine/serialization/Graph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class ClassBuilder {
  public:
    // An empty library name makes a system class (one of the core library).
    ClassBuilder(Graph& graph, std::string className, std::string libraryName);

    ClassBuilder& Boolean(std::string member, bool value);
    ClassBuilder& Int32(std::string member, int32_t value);
    ClassBuilder& Int64(std::string member, int64_t value);
    ClassBuilder& Single(std::string member, float value);
    ClassBuilder& Double(std::string member, double value);
    // Texts are interned: equal texts are one string object.
    ClassBuilder& String(std::string member, std::string_view text);
    ClassBuilder& BooleanArray(std::string member, const std::vector<bool>& values);
    ClassBuilder& Int32Array(std::string member, const std::vector<int32_t>& values);
    ClassBuilder& Int64Array(std::string member, const std::vector<int64_t>& values);
    ClassBuilder& StringArray(std::string member, const std::vector<std::string>& texts);
    // Any other member: its declared type and its value.
    ClassBuilder& Member(std::string member, TypeInfo type, Value value);

    NodeRef Build();

  private:
    template <typename T>
    ClassBuilder& PrimitiveArray(std::string member, PrimitiveType type,
                                 const std::vector<T>& values);

    Graph& graph;
    ClassLayout layout;
    std::vector<Value> values;
};

}  // namespace engine::nrbf
