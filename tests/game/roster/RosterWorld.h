// A boot scene with the club model's managers over authored data, booted the way the game
// boots: the pool, then the overseers, then the save system, then the squads.
#pragma once

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GameAssets.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/MonoScriptableObjectDispatcher.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/PlayerPoolManager.h"
#include "game/roster/RosterSceneSetup.h"
#include "game/roster/Sponsor.h"
#include "game/roster/SponsorManager.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace roster_test {

using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectDispatcher;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

// Runs the boot steps to completion, as the boot sequencer does.
class BootDriver : public engine::Component {
  public:
    // Filled in by RosterWorld::Boot after the component has been added. Run uses the managers at
    // once, so they must be set before Start is called.
    RosterManagers managers;
    // Stays null unless the world was given a sponsor, and Run then skips the sponsor step.
    SponsorManager* sponsors = nullptr;
    bool done = false;

    void Start() override { StartCoroutine(Run()); }

  private:
    engine::Routine Run() {
        co_await managers.playerPool->ScriptInit();
        if (sponsors)
            co_await sponsors->ScriptInit();
        co_await managers.overseers->ScriptInit();
        managers.saveSystem->OnStart();
        for (Player* player : managers.playerPool->registry) {
            managers.teams->MatchPlayerWithTeam(player);
        }
        // Set only after every pooled player has been handed to the teams manager, so Boot, which
        // polls this flag, cannot move on with half-matched squads.
        done = true;
    }
};

// Holds a fresh engine and asset set for one test. After construction the authored data can be
// changed and searched with FindPlayer and FindOverseer; Boot then builds the managers over it.
// User and TeamOf go through managers, so they may be called only after Boot.
class RosterWorld {
  public:
    // Bounds the wait in Boot, so a boot step that never ends fails the test instead of hanging
    // it.
    static constexpr int BOOT_FRAME_LIMIT = 10;

    // The save file and preferences live in saveFolder.
    explicit RosterWorld(const std::string& saveFolder,
                         const std::string& assetFolder = GameAssets::Folder()) {
        // The engine and the asset database are global, so whatever an earlier test left is
        // dropped first. Scene objects go before the assets they may point to, in the destructor
        // as well.
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        std::string error;
        // Googletest's ASSERT macros cannot be used in a constructor, so a failure here is
        // reported but construction carries on.
        EXPECT_TRUE(engine::AppDataFolder::Initialise(saveFolder, error)) << error;
        engine::PlayerPrefs::Open(saveFolder);
        EXPECT_TRUE(RosterDataLoader::Load(assetFolder, data, error)) << error;
        // The database owns the registry; lifecycle is a plain pointer that is good until the
        // database is cleared.
        lifecycle = engine::AssetDatabase::Add(std::make_unique<MonoScriptableObjectRegistry>());
    }
    ~RosterWorld() {
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
    }
    // The destructor resets global state, so the end of a copy would wipe the engine under the
    // world still in use.
    RosterWorld(const RosterWorld&) = delete;
    RosterWorld& operator=(const RosterWorld&) = delete;

    // Builds the boot scene, runs the boot steps and moves on to `nextScene`.
    void Boot(const std::string& nextScene = "Menu") {
        // The build list keeps this function, which captures the world by pointer, so the world
        // must be alive whenever the boot scene is loaded.
        auto build = [this](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::Create("Managers");
            root->AddComponent<MonoScriptableObjectDispatcher>()->registryReference = lifecycle;
            flags = root->AddComponent<GlobalDefines>();
            flags->shouldPersist = true;
            managers = RosterSceneSetup::AddRosterManagers(root, data, *lifecycle);
            SponsorManager* sponsors =
                withSponsors ? root->AddComponent<SponsorManager>() : nullptr;
            auto* driver = root->AddComponent<BootDriver>();
            driver->managers = managers;
            driver->sponsors = sponsors;
        };
        auto empty = [](engine::Scene&) {};
        engine::Engine::Scenes().SetBuildList(
            {{"Boot", build}, {"Menu", empty}, {"S3_Stadium_2", empty}});
        // An ASSERT in this helper ends only Boot, not the test that called it; the test is marked
        // as failed but runs on.
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow("Boot"));
        auto* driver = engine::FindObjectOfType<BootDriver>();
        for (int frame = 0; frame < BOOT_FRAME_LIMIT && !driver->done; ++frame) {
            engine::Engine::Frame(1.0 / 60);
        }
        ASSERT_TRUE(driver->done) << "the boot steps did not finish";
        // Tests go on using the managers after this load, so the boot root has to survive the
        // change of scene.
        ASSERT_TRUE(engine::Engine::Scenes().LoadSceneNow(nextScene));
    }

    // A sponsor asset for the next boot, which then has a sponsor manager.
    Sponsor* AddSponsor(const std::string& name) {
        auto* sponsor = engine::AssetDatabase::Add(std::make_unique<Sponsor>());
        sponsor->sponsorName = name;
        // Listing the sponsor in the registry that the boot scene's dispatcher refers to is what
        // ties it into the boot. Call this before Boot, which reads withSponsors while building
        // the scene. Only the name is filled in; amounts are left to the caller.
        lifecycle->registry.push_back(sponsor);
        withSponsors = true;
        return sponsor;
    }

    Overseer* User() const { return managers.overseers->playerOverseer; }
    Team* TeamOf(Nationality nationality) const {
        return managers.teams->GetTeamFromNationality(nationality);
    }
    Player* FindPlayer(const std::string& name) const {
        for (Player* player : data.players) {
            if (player->playerName == name)
                return player;
        }
        return nullptr;
    }
    Overseer* FindOverseer(const std::string& identifier) const {
        for (Overseer* overseer : data.overseers) {
            if (overseer->overseerIdentifier == identifier)
                return overseer;
        }
        return nullptr;
    }

    RosterData data;
    RosterManagers managers;
    GlobalDefines* flags = nullptr;
    MonoScriptableObjectRegistry* lifecycle = nullptr;
    bool withSponsors = false;
};

}  // namespace roster_test
