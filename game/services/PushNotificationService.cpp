// The desktop stand-in of the push service: it logs each step.
#include "game/services/PushNotificationService.h"

#include "engine/core/Log.h"

namespace {

// Every level other than Verbose reads as "none", so a level added to PushLogLevel would be logged
// as "none" until it gets a case here.
const char* Name(PushLogLevel level) {
    return level == PushLogLevel::Verbose ? "verbose" : "none";
}
const char* OnOff(bool value) {
    return value ? "on" : "off";
}

}  // namespace

void DesktopPushNotificationService::SetLogLevel(PushLogLevel logLevel, PushLogLevel visualLevel) {
    engine::Log::Debug(std::string("Push notifications: log level ") + Name(logLevel) +
                       ", on-screen alerts " + Name(visualLevel));
}

// The id and both settings go into the log line and are not kept, so no later call depends on this
// one having run.
void DesktopPushNotificationService::Initialise(const std::string& appId,
                                                const PushNotificationSettings& settings) {
    engine::Log::Debug("Push notifications: started for app \"" + appId +
                       "\" (automatic permission prompt " + OnOff(settings.autoPromptPermission) +
                       ", links opened in the app " + OnOff(settings.inAppLaunchUrls) + ")");
}

void DesktopPushNotificationService::ShowInFocusNotificationsAsSystemNotifications() {
    engine::Log::Debug("Push notifications: shown as system notifications while in focus");
}

// The answer arrives inside this call, before it returns, so the caller must be ready for it when
// asking.
void DesktopPushNotificationService::PromptForPushNotifications(PermissionAnswer answer) {
    engine::Log::Debug("Push notifications: not available on this desktop; permission not granted");
    // Calling an empty std::function throws, so a caller that wants no answer may pass none.
    if (answer)
        answer(false);
}
