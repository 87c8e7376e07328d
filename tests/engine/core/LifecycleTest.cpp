// The frame order is the engine's contract: a probe records every callback of a small scene.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Pins the order and timing of component callbacks, scene loads, activation, application events
// and scaled time. Probes write "label:event" into this one journal, and tests compare it with the
// exact list expected. It outlives each test, so the fixture empties it at the start, and tests
// clear it between steps to look at one step alone.
std::vector<std::string> journal;

class Probe : public Component {
  public:
    explicit Probe(std::string label) : label(std::move(label)) {}
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    // The flag is turned into two different words, so the journal shows which way the state
    // changed.
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnWindowHidden(bool hidden) override { Record(hidden ? "Hidden" : "Shown"); }
    void OnApplicationQuit() override { Record("Quit"); }
    void Record(const std::string& what) { journal.push_back(label + ":" + what); }
    std::string label;
};

class EngineTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Emptied after the reset, so that callbacks from objects torn down there would not stay
        // in it either.
        journal.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(EngineTest, FrameRunsCallbacksInDocumentedOrder) {
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<Probe>("a");
    // Outside a scene build, AddComponent wakes the component at once, with no frame needed.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    journal.clear();

    // 1/50 s of scaled time is exactly one fixed step; a component gets none before its Start.
    Engine::Frame(0.02, [] { journal.push_back("render"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "render"}));
    journal.clear();
    Engine::Frame(0.02, [] { journal.push_back("render"); });
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:FixedUpdate", "a:Update", "a:LateUpdate", "render"}));
    journal.clear();

    Engine::Destroy(go);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // Taken while the object still exists, as destruction has only been asked for. After the frame
    // the handle must notice that its target is gone.
    Ref<Probe> ref(probe);
    // Half a fixed step, so no FixedUpdate is expected. The object still gets its Update and
    // LateUpdate in the frame that ends with its destruction.
    Engine::Frame(0.01);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ref) << "a handle to a destroyed object reads as none";
}

TEST_F(EngineTest, SceneBuildWakesEveryObjectBeforeAnyStart) {
    Engine::Scenes().SetBuildList(
        {{"Boot",
          [](Scene&) {
              GameObject::Create("First")->AddComponent<Probe>("1");
              GameObject::Create("Second")->AddComponent<Probe>("2");
              // Noted at the end of the build function. It comes before the first Awake in the
              // journal, which shows that waking waits until the whole scene is built.
              journal.push_back("built");
          }},
         {"Next", [](Scene&) { GameObject::Create("Third")->AddComponent<Probe>("3"); }}});
    Engine::Scenes().sceneLoaded.Add(this,
                                     [](Scene& s) { journal.push_back("loaded " + s.name()); });
    ASSERT_TRUE(Engine::Scenes().LoadSceneNow("Boot"));
    // 0.005 s is less than the fixed step of 0.02 s, so no FixedUpdate appears in the lists of
    // this test.
    Engine::Frame(0.005);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"built", "1:Awake", "1:OnEnable", "2:Awake", "2:OnEnable",
                                        "loaded Boot", "1:Start", "2:Start", "1:Update", "2:Update",
                                        "1:LateUpdate", "2:LateUpdate"}));
    journal.clear();

    // The load waits for the end of the next frame: the old scene gets its updates, its objects
    // are disabled and destroyed one after the other, and only then does the new scene wake. The
    // third probe has no Start yet, since that belongs to the following frame.
    Engine::Scenes().LoadScene("Next");
    Engine::Frame(0.005);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"1:Update", "2:Update", "1:LateUpdate", "2:LateUpdate",
                                        "1:OnDisable", "1:OnDestroy", "2:OnDisable", "2:OnDestroy",
                                        "3:Awake", "3:OnEnable", "loaded Next"}));
}

// Asks for the scene in its first Update and keeps the operation. The kept pointer also stops
// later frames from asking again, which matters because this component lives on after the load.
class AsyncLoader : public Component {
  public:
    void Update() override {
        if (!operation)
            operation = Engine::Scenes().LoadSceneAsync("Two");
    }
    std::shared_ptr<AsyncOperation> operation;
};

TEST_F(EngineTest, PersistentObjectsSurviveLoadsAndAsyncLoadsFinishLater) {
    Engine::Scenes().SetBuildList({{"One",
                                    [](Scene&) {
                                        auto* keep = GameObject::Create("Keep");
                                        keep->AddComponent<Probe>("keep");
                                        keep->AddComponent<AsyncLoader>();
                                        // Covers the whole object, so the probe and the loader
                                        // both outlast scene One.
                                        Engine::DontDestroyOnLoad(keep);
                                    }},
                                   {"Two", nullptr}});
    Engine::Scenes().LoadSceneNow(0);
    Engine::Frame(0.01);
    // Shares ownership of the operation, so it can be read after the load whatever becomes of the
    // component.
    auto operation = FindObjectOfType<AsyncLoader>()->operation;
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone()) << "the frame that asks does not wait for the load";
    EXPECT_EQ(Engine::Scenes().GetActiveScene()->name(), "One");
    Engine::Frame(0.01);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(Engine::Scenes().GetActiveScene()->name(), "Two");
    // Scene Two has no build function, so a probe found now can only be the one carried over from
    // One.
    EXPECT_NE(FindObjectOfType<Probe>(), nullptr);
}

TEST_F(EngineTest, DeactivationDisablesChildrenAndReactivationDoesNotWakeTwice) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Probe>("c");
    // Drops the first Awake and OnEnable. A second Awake on reactivation would then show up in the
    // list below.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The search passes over components whose object is inactive through its parent.
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
    EXPECT_EQ(parent->Find("C"), child);
}

TEST_F(EngineTest, ActiveInHierarchyFollowsEveryActivationAndMove) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* on = GameObject::Create("On");
    GameObject* child = GameObject::Create("C", on);
    GameObject* grandchild = GameObject::Create("G", child);
    GameObject* born = GameObject::Create("Born", off);
    EXPECT_FALSE(born->activeInHierarchy()) << "created under an inactive parent";
    child->SetParent(off);
    EXPECT_FALSE(grandchild->activeInHierarchy()) << "moved under an inactive parent";
    off->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_TRUE(born->activeInHierarchy());
    off->SetActive(false);
    // The child's own flag was never switched off, only that of its parent, so leaving that parent
    // is enough to make the child and grandchild active again.
    child->SetParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "moved to the root";
    child->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // Switching a parent off changes what activeInHierarchy reports and leaves the grandchild's
    // own flag alone.
    EXPECT_TRUE(grandchild->activeSelf());
}

TEST_F(EngineTest, ComponentOnInactiveObjectWakesWhenActivated) {
    GameObject* go = GameObject::Create("Sleeper");
    go->SetActive(false);
    go->AddComponent<Probe>("s");
    // Even Awake is held back while the object is inactive.
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:Awake", "s:OnEnable"}));
}

TEST_F(EngineTest, ApplicationEventsReachActiveComponents) {
    GameObject::Create("A")->AddComponent<Probe>("a");
    GameObject* off = GameObject::Create("B");
    off->AddComponent<Probe>("b");
    off->SetActive(false);
    // Drops the waking of both probes and the OnDisable of the second, leaving the events alone.
    journal.clear();
    // The events arrive within the call, as no frame runs in this test.
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    Engine::SendWindowHidden(true);
    Engine::SendWindowHidden(false);
    Engine::SendApplicationQuit();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Pause", "a:Resume", "a:Hidden", "a:Shown", "a:Quit"}));
}

TEST_F(EngineTest, TimeScaleScalesDeltaAndFixedSteps) {
    int fixedSteps = 0;
    Engine::FixedStepHook().Add(this, [&] { ++fixedSteps; });
    Time::SetTimeScale(3);
    for (int i = 0; i < 60; ++i)
        Engine::Frame(1.0 / 60);
    EXPECT_NEAR(Time::time(), 3.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-4);
    // Each frame adds 3/60 = 0.05 s of scaled time, which is 2.5 steps of 0.02 s. The half step
    // has to carry over to reach 3 / 0.02 = 150; dropping it each frame would give 120.
    EXPECT_EQ(fixedSteps, 150);
    // At scale 0 the scaled time stands still, while the frame is still counted as the 61st.
    Time::SetTimeScale(0);
    Engine::Frame(1.0 / 60);
    EXPECT_NEAR(Time::time(), 3.0, 1e-4);
    EXPECT_EQ(Time::frameCount(), 61);
}

}  // namespace
}  // namespace engine
