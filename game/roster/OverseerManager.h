// Gathers the overseers, knows the user's one, saves them, and saves the game when the
// application is paused in the menu or quits.
#pragma once

#include <functional>
#include <string>

#include "game/framework/Mediator.h"
#include "game/persistence/ISaveable.h"

class Overseer;

class OverseerManager : public BrevaneUtils::Boilerplates::Mediator<Overseer, OverseerManager>,
                        public BrevaneUtils::System::SaveSystem::ISaveable {
public:
    // Signs the sponsor of that name to the overseer; false when no sponsor has the name.
    using SponsorLookup = std::function<bool(const std::string& sponsorName, Overseer& overseer)>;

    static constexpr const char* MENU_SCENE = "Menu";

    // The user's club.
    Overseer* playerOverseer = nullptr;
    // Set by the owner of the sponsors; while unset no saved sponsor can be restored.
    SponsorLookup sponsorLookup;

    engine::Routine ScriptInit() override;
    void ExecuteActionOnEntireRegistry() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void AddToSaveRegistry(
        BrevaneUtils::Boilerplates::HashSet<ISaveable*>& saveRegistry) override;
    void Serialize(Save& saveFile) override;
    void Deserialize(const Save& saveFile) override;

private:
    void Restore(Overseer& overseer, const OverseerSaveStructure& entry);
    void RestoreSponsor(Overseer& overseer, const std::string& savedName) const;
    void LeaveSaveRegistry();
    static bool IsMenuActive();
};
