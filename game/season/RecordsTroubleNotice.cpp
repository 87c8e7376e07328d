/*
 * Turns a failed read of the records into one message in the menu. Arriving in the menu loads the
 * file and puts the message in the preferences; Update later takes it from there and shows it. The
 * preferences are the only link between the two steps, so a message left by an earlier run is
 * shown in the same way.
 */
#include "game/season/RecordsTroubleNotice.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/ScenesManager.h"
#include "game/ui/PopupController.h"

using BrevaneUtils::System::ScenesManager;
using engine::PlayerPrefs;

std::optional<std::string> RecordsTroubleNotice::Message(const RecordsFile::Loaded& loaded) {
    // Goes by the name set aside, not by the notice: a file that is unreadable but left in place
    // gives no message here.
    if (loaded.setAside.empty())
        return std::nullopt;
    return "Your match records could not be read. They were kept aside as " + loaded.setAside +
           (loaded.fromBackup ? ", and the last good copy is read instead."
                              : ", and new records start now.");
}

void RecordsTroubleNotice::OnEnable() {
    engine::Engine::Scenes().sceneLoaded.Add(
        this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void RecordsTroubleNotice::OnDisable() {
    engine::Engine::Scenes().sceneLoaded.Remove(this);
}

void RecordsTroubleNotice::OnSceneLoaded(const engine::Scene& scene) {
    // Set on each scene load, before the early return, so that Update stops once the menu is left.
    inMenu = scene.name() == ScenesManager::MENU_SCENE;
    if (!inMenu || read)
        return;
    read = true;
    if (std::optional<std::string> message = Message(RecordsFile::InDataFolder().Load())) {
        PlayerPrefs::SetString(PENDING_KEY, *message);
        PlayerPrefs::Save();
    }
}

// Shown when the menu's box is free, after whatever the arrival itself shows (the welcome back).
void RecordsTroubleNotice::Update() {
    if (!inMenu || !PlayerPrefs::HasKey(PENDING_KEY))
        return;
    PopupController* popup = PopupController::Instance();
    if (!popup || popup->IsDialogShowing() || popup->IsConfirmationShowing())
        return;
    popup->DisplayDialogMessage(PlayerPrefs::GetString(PENDING_KEY), false, HEADER);
    // Removed only after the box has been given the text; otherwise every free moment in the menu
    // would show it again.
    PlayerPrefs::DeleteKey(PENDING_KEY);
    PlayerPrefs::Save();
}
