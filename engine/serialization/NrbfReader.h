// Reads an MS-NRBF stream into an object graph, trusting nothing in it: every length and count is
// checked against the bytes left, nesting and array sizes are bounded, unknown records and
// dangling references are errors. Reading stops at MessageEnd; later bytes are ignored.
#pragma once

#include "engine/serialization/Graph.h"
#include "engine/serialization/Result.h"

#include <cstdint>
#include <span>

namespace engine::nrbf {

class NrbfReader {
  public:
    static Result<Graph> Read(std::span<const uint8_t> bytes);
};

}  // namespace engine::nrbf
