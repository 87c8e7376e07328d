// The sign-in steps run once at start.
#include "game/services/GameServicesManager.h"

// Owns the client and, at Start, takes it through configuration, debug log, activation and
// sign-in, in that order. A null client is replaced by the desktop one, so Start needs no check.
GameServicesManager::GameServicesManager(std::unique_ptr<GameServicesClient> client)
    : client(client ? std::move(client) : std::make_unique<DesktopGameServicesClient>()) {}

void GameServicesManager::Start() {
    client->Initialise({.enableSavedGames = true,
                        .requestEmail = true,
                        .requestServerAuthCode = true,
                        .forceRefreshToken = false,
                        .requestIdToken = true});
    client->SetDebugLog(true);
    client->Activate();
    client->SignIn(SignInInteractivity::CanPromptOnce, [](SignInStatus) {});
}
