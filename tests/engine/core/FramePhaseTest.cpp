// The frame loop passes over the components that have nothing to do in a phase; those that have
// are called every frame they are active, whenever they came and whatever came and went around
// them.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Nothing but an empty shell: the loop learns to pass over it.
class Idle : public Component {};

class Counting : public Component {
  public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;
};

// Adds a counting component to another object in its first Update.
class Spawner : public Component {
  public:
    void Update() override {
        if (!spawned)
            spawned = GameObject::Create("Spawned")->AddComponent<Counting>();
    }
    Counting* spawned = nullptr;
};

class FramePhaseTest : public testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(1.0 / 50, nullptr);
    }
};

TEST_F(FramePhaseTest, BusyComponentsAreCalledEveryFrameAmongIdleOnes) {
    for (int i = 0; i < 50; ++i)
        GameObject::Create("Idle " + std::to_string(i))->AddComponent<Idle>();
    Counting* first = GameObject::Create("First")->AddComponent<Counting>();
    Spawner* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    Frames(3);
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(first->lateUpdates, 3);
    EXPECT_EQ(first->fixedUpdates, 2) << "a step of 0.02 s a frame, from the frame after Start";
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(spawner->spawned->updates, 2) << "added during an Update: from the next frame on";

    first->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(first->updates, 3) << "disabled";
    first->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(first->updates, 5) << "enabled again";

    Destroy(spawner->gameObject());
    Frames(1);
    Counting* late = GameObject::Create("Late")->AddComponent<Counting>();
    Frames(2);
    EXPECT_EQ(late->updates, 2) << "after others went and the list closed up";
    EXPECT_EQ(first->updates, 8);
}

// A component under an inactive object never starts, and the loop leaves it out meanwhile; once
// its object is active it starts and is called in every phase like the others.
TEST_F(FramePhaseTest, AComponentThatStartsLateIsCalledInEveryPhaseFromThen) {
    GameObject* parent = GameObject::Create("Hidden screen");
    parent->SetActive(false);
    Counting* waiting = GameObject::Create("Button", parent)->AddComponent<Counting>();
    Counting* busy = GameObject::Create("Busy")->AddComponent<Counting>();
    Frames(4);
    EXPECT_EQ(waiting->updates + waiting->lateUpdates + waiting->fixedUpdates, 0);
    parent->SetActive(true);
    Frames(3);
    EXPECT_EQ(waiting->updates, 3);
    EXPECT_EQ(waiting->lateUpdates, 3);
    EXPECT_EQ(waiting->fixedUpdates, 2) << "from the frame after Start";
    EXPECT_EQ(busy->updates, 7);
}

}  // namespace
}  // namespace engine
