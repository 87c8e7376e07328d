// Removes its object a while after it starts (short-lived effects).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoDestruction : public engine::Component {
  public:
    float Duration = 3;

    void Start() override;

  private:
    engine::Routine DestroyLater();
};
