// The platform's game services (sign-in), and the desktop stand-in that only logs.
#pragma once

#include <functional>

struct GameServicesConfiguration {
    bool enableSavedGames = false;
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceRefreshToken = false;
    bool requestIdToken = false;
};

enum class SignInInteractivity { NoPrompt, CanPromptOnce, CanPromptAlways };
enum class SignInStatus { Success, Canceled, Failed, NotAvailable };

class GameServicesClient {
  public:
    using SignInResult = std::function<void(SignInStatus status)>;

    virtual ~GameServicesClient() = default;
    virtual void Initialise(const GameServicesConfiguration& configuration) = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void Activate() = 0;
    virtual void SignIn(SignInInteractivity interactivity, SignInResult result) = 0;
};

// A desktop has no game services: every step is logged and sign-in reports them unavailable.
class DesktopGameServicesClient : public GameServicesClient {
  public:
    void Initialise(const GameServicesConfiguration& configuration) override;
    void SetDebugLog(bool on) override;
    void Activate() override;
    void SignIn(SignInInteractivity interactivity, SignInResult result) override;
};
