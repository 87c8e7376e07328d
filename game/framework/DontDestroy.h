// Keeps its object across scene loads.
#pragma once

#include "engine/core/Engine.h"

namespace BrevaneUtils::Helpers {

class DontDestroy : public engine::Component {
  public:
    void Start() override { engine::DontDestroyOnLoad(gameObject()); }
};

}  // namespace BrevaneUtils::Helpers
