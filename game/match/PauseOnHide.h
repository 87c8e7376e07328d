// A match in a minimised or hidden window pauses, and stays paused when the window comes back,
// so no ball is bowled to nobody. Focus alone does not count: a window behind another is watched.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BallDataManager;

class PauseOnHide : public engine::Component {
  public:
    engine::Ref<BallDataManager> match;

    void OnWindowHidden(bool hidden) override;
};
