// Children in a row, left to right in sibling order.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    Axis MainAxis() const override { return Axis::Horizontal; }
};

}  // namespace engine
