// The object graph of a save file as JSON for people: a class object is {"$type": class name,
// members in file order}, a List<T> or an array is a JSON array, a string is its text. An object
// reached more than once gets "$id" where it first appears and is {"$ref": id} after that (an
// array then is {"$id": id, "$values": [...]}), so shared and cyclic graphs print finitely.
#pragma once

#include "engine/serialization/Graph.h"

#include <nlohmann/json.hpp>

class SaveGraphJson {
  public:
    static nlohmann::ordered_json ToJson(const engine::nrbf::Graph& graph);
};
