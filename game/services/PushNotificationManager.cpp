// The push-notification start-up steps run once at start.
#include "game/services/PushNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// Sets up a push service in a fixed order: log levels, initialisation with the app id, in-focus
// display, then the permission prompt, whose answer is only logged.
PushNotificationManager::PushNotificationManager() : PushNotificationManager("") {}

// A null service is replaced by the desktop one, so Start can use the pointer without a test.
PushNotificationManager::PushNotificationManager(std::string appId,
                                                 std::unique_ptr<PushNotificationService> service)
    : appId(std::move(appId)),
      service(service ? std::move(service) : std::make_unique<DesktopPushNotificationService>()) {}

void PushNotificationManager::Start() {
    service->SetLogLevel(PushLogLevel::Verbose, PushLogLevel::None);
    service->Initialise(appId, {.autoPromptPermission = false, .inAppLaunchUrls = false});
    service->ShowInFocusNotificationsAsSystemNotifications();
    // The answer may come after this component has gone, so the callback tests self first.
    engine::Ref<PushNotificationManager> self(this);
    service->PromptForPushNotifications([self](bool accepted) {
        if (self)
            self->OnPermissionAnswered(accepted);
    });
}

void PushNotificationManager::OnPermissionAnswered(bool accepted) {
    engine::Log::Debug(accepted ? "Push permission granted" : "Push permission refused");
}
