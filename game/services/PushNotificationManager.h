// Starts the push-notification service once, when it starts.
#pragma once

#include "engine/core/Component.h"
#include "game/services/PushNotificationService.h"

#include <memory>
#include <string>

class PushNotificationManager : public engine::Component {
  public:
    PushNotificationManager();
    explicit PushNotificationManager(std::string appId,
                                     std::unique_ptr<PushNotificationService> service = nullptr);

    void Start() override;

  private:
    // A refusal is ignored.
    void OnPermissionAnswered(bool accepted);

    std::string appId;
    std::unique_ptr<PushNotificationService> service;
};
