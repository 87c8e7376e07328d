// Writes an object graph as the .NET binary serializer does, byte for byte: a breadth-first walk
// from the root, its id numbering (gaps included), each library right before its first use,
// ClassWithId for every further object of a class, strings inline, null runs in arrays.
#pragma once

#include "engine/serialization/Graph.h"
#include "engine/serialization/Result.h"

#include <cstdint>
#include <vector>

namespace engine::nrbf {

class NrbfWriter {
  public:
    // Fails for a graph that cannot be written: no root, a value that does not fit its declared
    // type, a reference to no node, a primitive type the model does not hold.
    static Result<std::vector<uint8_t>> Write(const Graph& graph);
};

}  // namespace engine::nrbf
