// Cost of saving and loading the whole club: every player, team and overseer of the shipped
// data plus 30 merchandise items, through the real file in a scratch folder.
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GameAssets.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/MonoScriptableObjectDispatcher.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/records/SaveCodec.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/PlayerPoolManager.h"
#include "game/roster/RosterSceneSetup.h"
#include "game/roster/TeamsManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectDispatcher;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;
using BrevaneUtils::System::SaveSystem::ISaveable;
using BrevaneUtils::System::SaveSystem::SaveSystem;

namespace {

// BM_LoadGame compares the number of items read back with this one.
constexpr int MERCHANDISE_ITEMS = 30;
constexpr int CHANNELS = 5;

// Stands in for the merchandise catalogue: writes 30 full items and reads them back.
class MerchandiseStandIn : public ISaveable {
  public:
    void AddToSaveRegistry(HashSet<ISaveable*>& registry) override { registry.Add(this); }
    void Serialize(Save& saveFile) override {
        // Each save starts a new list, so repeated saves in a timing loop do not pile up items.
        // The name and several amounts vary with i, and every per-channel list gets CHANNELS
        // entries.
        auto& list = saveFile.merchandiseList.emplace();
        for (int i = 0; i < MERCHANDISE_ITEMS; ++i) {
            MerchandiseSaveStructure& item = list.emplace_back();
            item.merchandiseCategory = "Bat";
            item.merchandiseName = "Item " + std::to_string(i);
            item.merchandiseLaunched = i % 2 == 0;
            item.merchandiseTotalLifetimeSalesMoneyShortNumber = 12.5f + static_cast<float>(i);
            item.merchandiseTotalLifetimeSalesMoneyMagnitude = 3;
            item.merchandiseChecklistState.assign(CHANNELS, true);
            item.merchandiseAdEndCampaignTimeStamp.assign(CHANNELS, 638000000000000000 + i);
            item.merchandiseAdExitTime.assign(CHANNELS, 638000000000000000 - i);
            item.merchandiseAdvertiseInvestment.assign(CHANNELS, {1.5f, 2});
        }
    }
    // Only the count is kept, which is enough to show that the list came back. A save without the
    // list leaves the old count.
    void Deserialize(const Save& saveFile) override {
        if (saveFile.merchandiseList)
            restored = saveFile.merchandiseList->size();
    }
    size_t restored = 0;
};

// Runs the boot steps to completion, as the boot sequencer does.
class BootDriver : public engine::Component {
  public:
    RosterManagers managers;
    bool done = false;
    // The boot steps run as a coroutine, spread over engine frames, so they are not finished when
    // Start returns.
    void Start() override { StartCoroutine(Run()); }

  private:
    engine::Routine Run() {
        // Each step is awaited before the next one begins. The players are matched with teams only
        // after the pool has been set up, because the loop walks its registry, and `done` is set
        // last because Boot waits for it.
        co_await managers.playerPool->ScriptInit();
        co_await managers.overseers->ScriptInit();
        managers.saveSystem->OnStart();
        for (Player* player : managers.playerPool->registry)
            managers.teams->MatchPlayerWithTeam(player);
        done = true;
    }
};

// A booted club with every saveable registered, in a folder of its own.
class Club {
  public:
    Club() {
        // Keeps messages below errors out of the output and out of the measured time.
        engine::Log::SetLevel(engine::LogLevel::Error);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "crease-save-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, which is why it gets a writable string. Each club
        // thus has a folder of its own.
        folder = mkdtemp(pattern.data());
        std::string error;
        engine::AppDataFolder::Initialise(folder, error);
        engine::PlayerPrefs::Open(folder);
        // The engine and the asset database are shared by the whole process, so whatever an
        // earlier benchmark left there has to go first.
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        if (!RosterDataLoader::Load(GameAssets::Folder(), data, error)) {
            throw std::runtime_error(error);
        }
        // The database takes over the object, and `lifecycle` only borrows it until the database
        // is cleared.
        lifecycle = engine::AssetDatabase::Add(std::make_unique<MonoScriptableObjectRegistry>());
        // The callback captures this club and is filed under the address of its member, so the
        // club must stay where it is until the destructor removes the entry.
        SaveSystem::AddToRegistry.Add(
            &merchandise, [this](HashSet<ISaveable*>& r) { merchandise.AddToSaveRegistry(r); });
        Boot();
    }
    // The callback goes first, since it points into this club. The folder is deleted last, after
    // the engine and its objects are gone.
    ~Club() {
        SaveSystem::AddToRegistry.Remove(&merchandise);
        engine::Engine::Reset();
        engine::AssetDatabase::Clear();
        std::filesystem::remove_all(folder);
    }
    SaveSystem& Saves() { return *managers.saveSystem; }
    MerchandiseStandIn merchandise;

  private:
    void Boot() {
        // The lambda builds the scene when LoadSceneNow runs it. It also fills `managers`, which
        // Saves() needs, and gives the driver a copy.
        engine::Engine::Scenes().SetBuildList(
            {{"Boot", [this](engine::Scene&) {
                  auto* root = engine::GameObject::Create("Managers");
                  root->AddComponent<MonoScriptableObjectDispatcher>()->registryReference =
                      lifecycle;
                  root->AddComponent<GlobalDefines>();
                  managers = RosterSceneSetup::AddRosterManagers(root, data, *lifecycle);
                  root->AddComponent<BootDriver>()->managers = managers;
              }}});
        engine::Engine::Scenes().LoadSceneNow("Boot");
        auto* driver = engine::FindObjectOfType<BootDriver>();
        // No application loop runs here, so the frames that carry the boot coroutine forward are
        // stepped by hand, each a sixtieth of a second of game time.
        while (!driver->done)
            engine::Engine::Frame(1.0 / 60);
    }

    std::string folder;
    RosterData data;
    RosterManagers managers;
    MonoScriptableObjectRegistry* lifecycle = nullptr;
};

// The club is built before the loop, so booting is not part of the measured time. The label reads
// the file's size after the loop, when at least one save has been made.
void BM_SaveGame(benchmark::State& state) {
    Club club;
    for (auto _ : state)
        benchmark::DoNotOptimize(club.Saves().SaveGame());
    state.SetLabel(std::to_string(std::filesystem::file_size(club.Saves().SavePath())) + " bytes");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// A save after a change to the preferences too, so both files go to disk as one commit.
void BM_SaveGameWithPreferences(benchmark::State& state) {
    Club club;
    int change = 0;
    for (auto _ : state) {
        // The number rises on each pass, so the preferences differ from the last written ones
        // every time and are never skipped as unchanged.
        engine::PlayerPrefs::SetInt("BenchChange", ++change);
        benchmark::DoNotOptimize(club.Saves().SaveGame());
    }
    // Without this check, the benchmark could report the time of saves that left the preferences
    // out.
    if (!engine::PlayerPrefs::IsWritten(engine::PlayerPrefs::Contents()))
        state.SkipWithError("the preferences were not written");
}
BENCHMARK(BM_SaveGameWithPreferences)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    Club club;
    club.Saves().SaveGame();
    club.Saves().SaveGame();
    for (auto _ : state)
        club.Saves().LoadGame();
    if (club.merchandise.restored != MERCHANDISE_ITEMS)
        state.SkipWithError("merchandise lost");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace
