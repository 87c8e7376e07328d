// The whole frame with routines and tweens in it, and destruction that destroys more, pinned in
// the engine's own tests: the order a frame runs things in is the engine's contract.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> journal;

void Note(const std::string& what) {
    journal.push_back(what);
}

Routine ResumeNextFrame() {
    Note("next:begin");
    co_await NextFrame();
    Note("next:resumed");
}

Routine ResumeAfterFixedStep() {
    co_await WaitForFixedUpdate();
    Note("fixed:resumed");
}

Routine ResumeAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    Note("end:resumed");
}

// Starts one routine of each kind and one tween in its Start.
class Starter : public Component {
  public:
    void Start() override {
        Note("Start");
        StartCoroutine(ResumeNextFrame());
        StartCoroutine(ResumeAfterFixedStep());
        StartCoroutine(ResumeAtEndOfFrame());
        Engine::Tweens().Value(this, 0, 1, 1, [](float) { Note("tween"); });
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Destroys its partner from its own OnDestroy.
class Chain : public Component {
  public:
    explicit Chain(std::string label) : label(std::move(label)) {}
    void OnDestroy() override {
        Note(label + ":OnDestroy");
        if (partner)
            Engine::Destroy(partner);
    }
    std::string label;
    GameObject* partner = nullptr;
};

class FrameOrderTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        journal.clear();
    }
    void TearDown() override { Engine::Reset(); }
    static void Frame() {
        Engine::Frame(Time::FIXED_DELTA_TIME, [] { Note("render"); });
    }
};

// A frame of one fixed step: fixed step, its routines, Start and Update, routines waiting for
// the next frame, tweens, LateUpdate, render, routines waiting for the end of the frame.
TEST_F(FrameOrderTest, RoutinesAndTweensKeepTheirPlaceInTheFrame) {
    GameObject::Create("Starter")->AddComponent<Starter>();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "next:begin", "Update", "tween",
                                                 "LateUpdate", "render", "end:resumed"}))
        << "a routine started in Start waits for the next frame's Update";
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "fixed:resumed", "Update",
                                                 "next:resumed", "tween", "LateUpdate", "render"}));
}

TEST_F(FrameOrderTest, DestructionThatDestroysMoreEndsWithinTheFrame) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    GameObject* third = GameObject::Create("Third");
    first->AddComponent<Chain>("first")->partner = second;
    second->AddComponent<Chain>("second")->partner = third;
    Ref<Chain> last(third->AddComponent<Chain>("third"));
    Engine::Destroy(first);
    Engine::Frame(0.01, [] { Note("render"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"render", "first:OnDestroy", "second:OnDestroy",
                                                 "third:OnDestroy"}));
    EXPECT_FALSE(last) << "the last of the chain is gone by the end of the same frame";
    journal.clear();
    Engine::Frame(0.01);
    EXPECT_TRUE(journal.empty()) << "nothing is left over for the next frame";
}

}  // namespace
}  // namespace engine
