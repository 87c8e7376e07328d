// The desktop stand-in of the game services: it logs each step.
#include "game/services/GameServicesClient.h"

#include "engine/core/Log.h"

#include <string>

namespace {

// Answers every game-services step with a debug line and keeps no state, so the steps work in any
// order. The settings passed to Initialise are only printed, and SignIn is the one step that
// reports back to its caller.
const char* OnOff(bool value) {
    return value ? "on" : "off";
}

}  // namespace

void DesktopGameServicesClient::Initialise(const GameServicesConfiguration& c) {
    engine::Log::Debug(std::string("Game services: configured (saved games ") +
                       OnOff(c.enableSavedGames) + ", e-mail " + OnOff(c.requestEmail) +
                       ", server auth code " + OnOff(c.requestServerAuthCode) +
                       ", forced refresh token " + OnOff(c.forceRefreshToken) + ", id token " +
                       OnOff(c.requestIdToken) + ")");
}

void DesktopGameServicesClient::SetDebugLog(bool on) {
    engine::Log::Debug(std::string("Game services: debug log ") + OnOff(on));
}

void DesktopGameServicesClient::Activate() {
    engine::Log::Debug("Game services: desktop stand-in active");
}

// The callback runs before SignIn returns, whatever the interactivity. An empty one is skipped,
// since calling an empty std::function throws.
void DesktopGameServicesClient::SignIn(SignInInteractivity, SignInResult result) {
    engine::Log::Debug("Game services: sign-in is not available on this desktop");
    if (result)
        result(SignInStatus::NotAvailable);
}
