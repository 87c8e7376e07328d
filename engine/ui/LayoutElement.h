// What a child asks of the layout group that places it; a negative size means "not set".
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    // Share of the spare room when the group controls the child's size.
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
