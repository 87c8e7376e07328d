// Signs the user in to the platform's game services once, when it starts; the result is ignored.
#pragma once

#include "engine/core/Component.h"
#include "game/services/GameServicesClient.h"

#include <memory>

class GameServicesManager : public engine::Component {
  public:
    explicit GameServicesManager(std::unique_ptr<GameServicesClient> client = nullptr);

    void Start() override;

  private:
    std::unique_ptr<GameServicesClient> client;
};
