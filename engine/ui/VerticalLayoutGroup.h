// Children in a column, top to bottom in sibling order.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    Axis MainAxis() const override { return Axis::Vertical; }
};

}  // namespace engine
