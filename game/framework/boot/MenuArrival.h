// Decides, on every arrival in "Menu", which screen opens, and restarts the campaign earnings.
#pragma once

#include "engine/core/Component.h"

class MenuArrival : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnMenuLoaded();
};
