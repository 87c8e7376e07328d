// The push-notification service the game starts, and its desktop stand-in that only logs.
#pragma once

#include <functional>
#include <string>

struct PushNotificationSettings {
    bool autoPromptPermission = false;
    bool inAppLaunchUrls = false;
};

enum class PushLogLevel { None, Verbose };

class PushNotificationService {
  public:
    using PermissionAnswer = std::function<void(bool accepted)>;

    virtual ~PushNotificationService() = default;
    virtual void SetLogLevel(PushLogLevel logLevel, PushLogLevel visualLevel) = 0;
    virtual void Initialise(const std::string& appId, const PushNotificationSettings& settings) = 0;
    virtual void ShowInFocusNotificationsAsSystemNotifications() = 0;
    virtual void PromptForPushNotifications(PermissionAnswer answer) = 0;
};

// A desktop has no push service: every step is logged and permission is never granted.
class DesktopPushNotificationService : public PushNotificationService {
  public:
    void SetLogLevel(PushLogLevel logLevel, PushLogLevel visualLevel) override;
    void Initialise(const std::string& appId, const PushNotificationSettings& settings) override;
    void ShowInFocusNotificationsAsSystemNotifications() override;
    void PromptForPushNotifications(PermissionAnswer answer) override;
};
