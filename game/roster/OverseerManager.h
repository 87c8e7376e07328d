// Gathers the overseers, knows the user's one, saves them, and saves the game when the
// application is paused in the menu or quits.
#pragma once

#include "game/framework/Mediator.h"
#include "game/persistence/ISaveable.h"

#include <cstdint>
#include <string>

class Overseer;

class OverseerManager : public BrevaneUtils::Boilerplates::Mediator<Overseer, OverseerManager>,
                        public BrevaneUtils::System::SaveSystem::ISaveable {
  public:
    static constexpr const char* MENU_SCENE = "Menu";
    // The follower count every new club starts with.
    static constexpr uint32_t FIRST_RUN_FOLLOWERS = 51000;

    // The user's club.
    Overseer* playerOverseer = nullptr;

    // The user's club, or null while no overseer manager is loaded.
    static Overseer* UserOverseer();

    engine::Routine ScriptInit() override;
    void ExecuteActionOnEntireRegistry() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void AddToSaveRegistry(BrevaneUtils::Boilerplates::HashSet<ISaveable*>& saveRegistry) override;
    void Serialize(Save& saveFile) override;
    void Deserialize(const Save& saveFile) override;
    // The user's club starts with no money and FIRST_RUN_FOLLOWERS fans.
    void SetUpFirstRun() override;

  private:
    void StoreMoney(Overseer& overseer, OverseerSaveStructure& entry) const;
    void Restore(Overseer& overseer, const OverseerSaveStructure& entry);
    static void RestoreSponsor(Overseer& overseer, const std::string& savedName);
    void LeaveSaveRegistry();
    static bool IsMenuActive();
    static void SettleEarningsBeforeQuit();
};
