// Clips the drawing and the pointer hits of everything below it to its own rectangle; a scroll
// view's viewport carries one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
