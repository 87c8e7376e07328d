// Singletons, mediators and the forwarding of lifecycle calls to data assets.
#include "engine/core/Engine.h"
#include "game/framework/IMediatorComponent.h"
#include "game/framework/Mediator.h"
#include "game/framework/MonoScriptableObjectDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BrevaneUtils::Boilerplates;
using namespace BrevaneUtils::System::MonoScriptableObjects;

namespace {

// One log for all cards, so that the order of calls across different cards can be compared.
std::vector<std::string> calls;

// Declared ahead because the two classes need each other: the mediator takes Card as a template
// argument, and the methods of Card use the mediator.
class Card;

class CardMediator : public Mediator<Card, CardMediator> {};

// Stands in for a data asset: it logs each lifecycle call and takes part in the mediator's
// registry while enabled.
class Card : public MonoScriptableObject, public IMediatorComponent<Card> {
  public:
    explicit Card(std::string label) : label(std::move(label)) {}
    void AwakeCallback() override { calls.push_back(label + ":Awake"); }
    void OnEnableCallback() override {
        calls.push_back(label + ":OnEnable");
        // Only stores a callback under this card as the key. The card enters a registry later,
        // when a mediator runs the callback with its own set.
        CardMediator::AddToRegistry.Add(this,
                                        [this](HashSet<Card*>& r) { AddToMediatorRegistry(r); });
    }
    void StartCallback() override { calls.push_back(label + ":Start"); }
    void OnDisableCallback() override {
        calls.push_back(label + ":OnDisable");
        // Needs the same key as in Add, so that just this card's callback goes.
        CardMediator::AddToRegistry.Remove(this);
    }
    void AddToMediatorRegistry(HashSet<Card*>& registry) override { registry.Add(this); }
    std::string label;
};

class FrameworkTest : public testing::Test {
  protected:
    // AddToRegistry is static and is cleared separately from the engine. The cards are locals of
    // each test, so a callback left behind would point at a destroyed card.
    void SetUp() override {
        engine::Engine::Reset();
        calls.clear();
        CardMediator::AddToRegistry.Clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        CardMediator::AddToRegistry.Clear();
    }
};

// Card a stands in the list twice and so receives every call twice. Each phase runs through the
// whole list before the next phase begins.
TEST_F(FrameworkTest, DispatcherForwardsInListOrderAndTwiceForTwiceListed) {
    Card a("a"), b("b");
    MonoScriptableObjectRegistry list;
    list.registry = {&a, &b, &a};
    engine::GameObject* go = engine::GameObject::Create("Dispatcher");
    // Inactive while it is put together, so that the dispatcher has its list before its first
    // lifecycle call.
    go->SetActive(false);
    go->AddComponent<MonoScriptableObjectDispatcher>()->registryReference = &list;
    go->SetActive(true);
    engine::Engine::Frame(0.01);
    go->SetActive(false);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a:Awake", "b:Awake", "a:Awake", "a:OnEnable", "b:OnEnable",
                                        "a:OnEnable", "a:Start", "b:Start", "a:Start",
                                        "a:OnDisable", "b:OnDisable", "a:OnDisable"}));
}

// Three cards cover the three moments: a is enabled before the start and gathered, b is disabled
// again before it, and late comes only after it.
TEST_F(FrameworkTest, RegistryIsGatheredOnceAtStartWithoutAssetsDisabledBefore) {
    Card a("a"), b("b"), late("late");
    // The callbacks are called directly, as no dispatcher takes part in this test.
    a.OnEnableCallback();
    b.OnEnableCallback();
    b.OnDisableCallback();
    auto* mediator = engine::GameObject::Create("Mediator")->AddComponent<CardMediator>();
    engine::Engine::Frame(0.01);
    late.OnEnableCallback();
    engine::Engine::Frame(0.01);
    EXPECT_EQ(mediator->registryCount, 1);
    EXPECT_TRUE(mediator->registry.Contains(&a));
    EXPECT_FALSE(mediator->registry.Contains(&b));
    EXPECT_FALSE(mediator->registry.Contains(&late)) << "only the start gathers";
    // Takes the remaining callbacks out while the cards still exist.
    late.OnDisableCallback();
    a.OnDisableCallback();
}

// The start must also cope with an AddToRegistry that holds no callbacks.
TEST_F(FrameworkTest, MediatorWithoutSubscribersStartsEmpty) {
    auto* mediator = engine::GameObject::Create("Mediator")->AddComponent<CardMediator>();
    engine::Engine::Frame(0.01);
    EXPECT_EQ(mediator->registryCount, 0);
}

// Instance must follow the loaded scene. "Empty" has no builder and so no mediator, and the result
// there must be null, not the object of the scene before.
TEST_F(FrameworkTest, InstanceAfterSceneLoadIsTheNewScenesObject) {
    auto build = [](engine::Scene&) {
        engine::GameObject::Create("M")->AddComponent<CardMediator>();
    };
    engine::Engine::Scenes().SetBuildList({{"One", build}, {"Two", build}, {"Empty", nullptr}});
    engine::Engine::Scenes().LoadSceneNow("One");
    CardMediator* first = CardMediator::Instance();
    ASSERT_NE(first, nullptr);
    engine::Engine::Scenes().LoadSceneNow("Two");
    CardMediator* second = CardMediator::Instance();
    ASSERT_NE(second, nullptr);
    // The scene's name is compared instead of the two pointers, because a new object may get the
    // address of a destroyed one.
    EXPECT_EQ(second->gameObject()->scene()->name(), "Two");
    engine::Engine::Scenes().LoadSceneNow("Empty");
    EXPECT_EQ(CardMediator::Instance(), nullptr);
}

// "Menu" builds nothing, so an instance found there can only be the one made in "Boot".
TEST_F(FrameworkTest, PersistentSingletonSurvivesSceneLoads) {
    engine::Engine::Scenes().SetBuildList(
        {{"Boot",
          [](engine::Scene&) {
              engine::GameObject::Create("M")->AddComponent<CardMediator>()->shouldPersist = true;
          }},
         {"Menu", nullptr}});
    engine::Engine::Scenes().LoadSceneNow("Boot");
    CardMediator* kept = CardMediator::Instance();
    engine::Engine::Scenes().LoadSceneNow("Menu");
    EXPECT_EQ(CardMediator::Instance(), kept);
}

}  // namespace
