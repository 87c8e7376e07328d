// Cost of one earnings tick with 30 running campaigns, beside the bare big-integer addition it
// pays, and of settling the time away for the whole catalogue.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::DateTime;

constexpr int CATALOGUE = 18;

// A club with a catalogue of products, the ticker and a clock that stands still.
class Club {
  public:
    explicit Club(int products) {
        engine::Engine::Reset();
        engine::Log::SetLevel(engine::LogLevel::Off);
        engine::Clock::SetCurrent(&clock);
        auto* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<OverseerManager>()->playerOverseer = &user;
        handler = managers->AddComponent<AdCampaignRewardHandler>();
        user.controlMode = ControlMode::Player;
        user.merchandiseManager = &manager;
        user.fanFollowers.AddToEconomy(mpz_class("41170000000"));
        for (int i = 0; i < products; ++i) {
            auto& product = bats.emplace_back(std::make_unique<Bat>());
            product->merchName = "Bat " + std::to_string(i);
            product->merchUnitCost.shortNumber = 2 + i;
            manager.batMerchandises.push_back(product.get());
        }
        manager.Init();
    }
    ~Club() {
        manager.OnDisableCallback();
        engine::Engine::Reset();
        engine::Clock::SetCurrent(nullptr);
    }

    // Every channel of every product bought `exit`-relative: left at the exit, ending later.
    void RestoreAll(DateTime exit, DateTime end) {
        for (Merchandise* product : manager.entireMerchandiseList) {
            for (int c = 0; c < AdvertiseHelper::CHANNEL_COUNT; ++c)
                product->RestoreChannel(static_cast<Advertise>(c), true, end, exit);
        }
    }

    engine::FakeClock clock{DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Local)};
    Overseer user;
    MerchandiseManager manager;
    AdCampaignRewardHandler* handler = nullptr;
    std::vector<std::unique_ptr<Bat>> bats;
};

void BM_EarningsTick30Campaigns(benchmark::State& state) {
    Club club(6);
    for (Merchandise* product : club.manager.entireMerchandiseList) {
        for (int c = 0; c < AdvertiseHelper::CHANNEL_COUNT; ++c)
            product->BeginCampaign(static_cast<Advertise>(c));
    }
    const DateTime now = club.clock.Now();
    for (auto _ : state)
        club.handler->Tick(now);
    state.counters["campaigns"] = club.handler->ActiveCampaignCount();
}
BENCHMARK(BM_EarningsTick30Campaigns);

// What a tick cannot do without: one tenth of the total added to the club's money.
void BM_TickBigIntegerAddition(benchmark::State& state) {
    Club club(0);
    BrevaneUtils::Boilerplates::Money perTick;
    perTick.AddToEconomy(mpz_class("123456789012345"));
    for (auto _ : state)
        club.user.money.AddToEconomy(perTick);
}
BENCHMARK(BM_TickBigIntegerAddition);

void BM_OfflineSettlementWholeCatalogue(benchmark::State& state) {
    Club club(CATALOGUE);
    const DateTime exit = club.clock.Now();
    club.clock.AdvanceSeconds(40);
    for (auto _ : state) {
        state.PauseTiming();
        club.RestoreAll(exit, exit.AddSeconds(100));
        state.ResumeTiming();
        club.handler->InitiateProcess();
    }
    state.counters["channels"] = CATALOGUE * AdvertiseHelper::CHANNEL_COUNT;
}
BENCHMARK(BM_OfflineSettlementWholeCatalogue);

}  // namespace
