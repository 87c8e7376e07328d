// Reads the Save records back out of an object graph, checking its shape: a missing member, a
// member of the wrong type or an entry of the wrong class is an error naming class and member.
// Members are found by name; a null text reads as empty and a null array as no entries.
#pragma once

#include "engine/serialization/Graph.h"
#include "engine/serialization/Result.h"
#include "game/persistence/records/Save.h"

class SaveGraphReader {
  public:
    static engine::nrbf::Result<Save> Read(const engine::nrbf::Graph& graph);
};
