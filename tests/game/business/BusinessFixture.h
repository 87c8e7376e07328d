// A club with a handful of products, the earnings ticker and a clock the test moves.
#pragma once

#include "tests/support/UserClub.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "game/business/AdCampaignRewardHandler.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace business_test {

// Gives each test a user club that owns a manager with one bat and one ball, plus an advertising
// reward handler and a fake clock. SetUp installs the clock first, then opens the club, fills the
// product lists, and only then initialises and locks the manager. The manager's lists hold raw
// pointers while the products vector owns the objects. TearDown undoes this, with the clock taken
// away last.
class BusinessFixture : public testing::Test, public test_support::UserClub {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Clock::SetCurrent(&clock);
        auto* managers = engine::GameObject::Create("Managers");
        OpenUserClub(managers);
        handler = managers->AddComponent<AdCampaignRewardHandler>();
        user.merchandiseManager = &manager;
        bat = AddProduct<Bat>(manager.batMerchandises, "Test Bat", 5, 1, 2);
        ball = AddProduct<Ball>(manager.ballMerchandises, "Test Ball", 3, 1, 1);
        // Init follows both AddProduct calls so that it finds the lists already filled.
        manager.Init();
        user.LockMerchandiseManager();
    }
    void TearDown() override {
        // The manager is a plain member and not an engine component, so its disable callback is
        // called by hand.
        manager.OnDisableCallback();
        CloseUserClub();
        engine::Engine::Reset();
        // The clock dies with the fixture, so the global pointer to it must not outlive the test.
        engine::Clock::SetCurrent(nullptr);
    }

    template <typename T>
    T* AddProduct(std::vector<T*>& list, const std::string& name, double launch, int magnitude,
                  double unit) {
        auto product = std::make_unique<T>();
        product->merchName = name;
        product->merchLaunchCost.shortNumber = launch;
        product->merchLaunchCost.magnitude = magnitude;
        product->merchUnitCost.shortNumber = unit;
        // The raw pointer is taken before the move, which leaves product empty. It stays valid
        // while products keeps the object, even if that vector reallocates.
        T* raw = product.get();
        list.push_back(raw);
        products.push_back(std::move(product));
        return raw;
    }

    void SetFans(const mpz_class& fans) { SetAmount(user.fanFollowers, fans); }
    void SetMoney(const mpz_class& money) { SetAmount(user.money, money); }
    mpz_class Money() const { return user.money.InternalNumber(); }

    engine::FakeClock clock{engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Local)};
    AdCampaignRewardHandler* handler = nullptr;
    MerchandiseManager manager;
    std::vector<std::unique_ptr<Merchandise>> products;
    Bat* bat = nullptr;
    Ball* ball = nullptr;
};

}  // namespace business_test
