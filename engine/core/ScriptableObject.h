// A data asset: an object outside every scene, owned by the asset database for the whole run.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class ScriptableObject : public Object {};

}  // namespace engine
