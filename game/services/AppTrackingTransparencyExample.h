// The app-tracking consent request. The game's platforms never ask for it, so its start-up
// hooks are left empty.
#pragma once

#include "engine/core/Component.h"

class AppTrackingTransparencyExample : public engine::Component {};
