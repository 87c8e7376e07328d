// Builds one class object of a graph member by member: each call declares the member's type and
// sets its value, so the layout and the values cannot drift apart. An object whose members are
// those of the graph's layout of its class takes that layout without building another.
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
    ClassBuilder(Graph& graph, std::string_view className, std::string_view libraryName);

    ClassBuilder& Boolean(std::string_view member, bool value);
    ClassBuilder& Int32(std::string_view member, int32_t value);
    ClassBuilder& Int64(std::string_view member, int64_t value);
    ClassBuilder& Single(std::string_view member, float value);
    ClassBuilder& Double(std::string_view member, double value);
    // Texts are interned: equal texts are one string object.
    ClassBuilder& String(std::string_view member, std::string_view text);
    ClassBuilder& BooleanArray(std::string_view member, const std::vector<bool>& values);
    ClassBuilder& Int32Array(std::string_view member, const std::vector<int32_t>& values);
    ClassBuilder& Int64Array(std::string_view member, const std::vector<int64_t>& values);
    ClassBuilder& StringArray(std::string_view member, const std::vector<std::string>& texts);
    // Any other member: its declared type and its value.
    ClassBuilder& Member(std::string_view member, TypeInfo type, Value value);

    NodeRef Build();

  private:
    template <typename T>
    ClassBuilder& PrimitiveArray(std::string_view member, PrimitiveType type,
                                 const std::vector<T>& values);
    bool FollowsKnown(std::string_view member, const TypeInfo& type) const;
    void LeaveKnown();

    Graph& graph;
    // The graph's layout of this class while every member so far is the one it has there.
    std::shared_ptr<const ClassLayout> known;
    ClassLayout layout;
    std::vector<Value> values;
};

}  // namespace engine::nrbf
