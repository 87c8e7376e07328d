// Turns a Save into the object graph the game's class library would serialize: its classes in
// the named library, lists as List<T> grown by adding their entries, equal texts as one string.
#pragma once

#include "engine/serialization/Graph.h"
#include "game/persistence/records/Save.h"

#include <string>

class SaveGraphBuilder {
  public:
    static engine::nrbf::Graph Build(const Save& save, const std::string& libraryName);
};
