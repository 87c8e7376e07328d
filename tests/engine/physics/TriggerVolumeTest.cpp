/*
 * Moves trigger volumes about and checks which enter and exit events they raise. Each test places
 * its volumes, adds listeners that write to local variables, then alternates setting a position
 * with running one frame of a fixed step. A moving volume is tested along the path since the
 * previous step, not just where it stands, so the order of moving, resetting the sweep and
 * stepping decides the outcome. Engine state is shared by the whole program and is reset before
 * each test.
 */
#include "tests/support/RowName.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TriggerShape;
using engine::TriggerVolume;
using engine::Vec3;

class TriggerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    // Sets both the radius and the box size whatever the shape is, so a test can change either
    // afterwards, before its first step. The sizes are small, with the box only 0.2 deep along z,
    // so that a jump along z can clear it.
    TriggerVolume* Volume(const std::string& tag, Vec3 at, bool moving, TriggerShape shape) {
        auto* go = engine::GameObject::Create(tag);
        go->tag = tag;
        go->transform()->SetPosition(at);
        auto* v = go->AddComponent<TriggerVolume>();
        v->moving = moving;
        v->shape = shape;
        v->radius = 0.1f;
        v->size = {1, 1, 0.2f};
        return v;
    }
    // The frame lasts exactly one fixed step, so each position a test sets gets its own trigger
    // check.
    void Step() { engine::Engine::Frame(engine::Time::FIXED_DELTA_TIME); }
};

TEST_F(TriggerTest, EnterAndExitAreRaisedOnceWithTheOtherSidesTag) {
    TriggerVolume* ball = Volume("Ball", {0, 0, -3}, true, TriggerShape::Sphere);
    TriggerVolume* zone = Volume("Zone", {0, 0, 0}, false, TriggerShape::Box);
    std::vector<std::string> log;
    zone->onTriggerEnter.Add(this, [&](TriggerVolume& o) { log.push_back("enter " + o.Tag()); });
    zone->onTriggerExit.Add(this, [&](TriggerVolume& o) { log.push_back("exit " + o.Tag()); });
    // The three middle positions all overlap the box, so staying inside must not raise enter
    // again. The exit comes at 2, and moving on to 3 must add nothing.
    for (float z : {-2.0f, -0.05f, 0.0f, 0.05f, 2.0f, 3.0f}) {
        ball->transform()->SetPosition({0, 0, z});
        Step();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

// A fast mover that jumps past a thin volume within one step still touches it.
TEST_F(TriggerTest, AFastMoverIsTestedAlongItsPath) {
    TriggerVolume* ball = Volume("Ball", {0, 0, -5}, true, TriggerShape::Sphere);
    TriggerVolume* stumps = Volume("Stumps", {0, 0, 0}, false, TriggerShape::Box);
    int entered = 0;
    stumps->onTriggerEnter.Add(this, [&](TriggerVolume&) { ++entered; });
    // Settles the ball at z = -5 first, so the jump to 5 falls within a single step. Neither end
    // touches the box; only the path between them does.
    Step();
    ball->transform()->SetPosition({0, 0, 5});
    Step();
    EXPECT_EQ(entered, 1);
}

TEST_F(TriggerTest, AJumpAfterResetSweepDoesNotTouchWhatLiesBetween) {
    TriggerVolume* ball = Volume("Ball", {0, 0, -5}, true, TriggerShape::Sphere);
    TriggerVolume* stumps = Volume("Stumps", {0, 0, 0}, false, TriggerShape::Box);
    int entered = 0;
    stumps->onTriggerEnter.Add(this, [&](TriggerVolume&) { ++entered; });
    Step();
    ball->transform()->SetPosition({0, 0, 5});
    // Must come after the new position is set and before the step: the sweep then starts from
    // where the ball now is. Without this call the moves are those of the test above, which does
    // enter.
    ball->ResetSweep();
    Step();
    EXPECT_EQ(entered, 0);
}

// Two spheres touch when their centres come within the sum of their radii: a mover passing
// beside a sphere trigger, nearer than that sum but farther than either radius, enters it and
// leaves it, stepped slowly or crossing in one step.
struct SpherePass {
    double offset;
    int steps;
    bool touches;
};

class SpherePassTable : public TriggerTest, public testing::WithParamInterface<SpherePass> {};

TEST_P(SpherePassTable, AMoverWithinBothRadiiEntersASphere) {
    const SpherePass& pass = GetParam();
    const float x = static_cast<float>(pass.offset);
    TriggerVolume* ball = Volume("Ball", {x, 0, -5}, true, TriggerShape::Sphere);
    // Together with the fielder's radius of 1.0 this makes the touching distance 1.5.
    ball->radius = 0.5f;
    TriggerVolume* fielder = Volume("Fielder", {0, 0, 0}, false, TriggerShape::Sphere);
    fielder->radius = 1.0f;
    int entered = 0, exited = 0;
    fielder->onTriggerEnter.Add(this, [&](TriggerVolume& o) {
        EXPECT_EQ(o.Tag(), "Ball");
        ++entered;
    });
    fielder->onTriggerExit.Add(this, [&](TriggerVolume&) { ++exited; });
    Step();
    for (int i = 1; i <= pass.steps; ++i) {
        // Goes from z = -5 to 5: 50 steps move 0.2 each, while a single step makes the whole
        // crossing at once.
        const float z = -5 + 10 * static_cast<float>(i) / static_cast<float>(pass.steps);
        ball->transform()->SetPosition({x, 0, z});
        Step();
    }
    // The ball rests at z = 5 for this step. A one-step crossing enters during its sweep, so it
    // needs one more step, clear of the fielder, to exit.
    Step();
    EXPECT_EQ(entered, pass.touches ? 1 : 0);
    EXPECT_EQ(exited, entered);
}

// An offset of 1.2 is beyond either radius alone but within their sum of 1.5; -1.45 tries the
// other side close to the limit, and 1.55 lies just outside it.
INSTANTIATE_TEST_SUITE_P(Passes, SpherePassTable,
                         testing::Values(SpherePass{1.2, 50, true}, SpherePass{1.2, 1, true},
                                         SpherePass{-1.45, 50, true}, SpherePass{1.55, 50, false},
                                         SpherePass{1.55, 1, false}),
                         [](const auto& info) {
                             return test_support::RowName(info.param.offset, info.param.steps,
                                                          "Steps");
                         });

// The two spheres share the same centre, so the overlap is complete; no event comes because
// neither is marked as moving.
TEST_F(TriggerTest, TwoStillVolumesNeverMeet) {
    TriggerVolume* a = Volume("A", {0, 0, 0}, false, TriggerShape::Sphere);
    Volume("B", {0, 0, 0}, false, TriggerShape::Sphere);
    int entered = 0;
    a->onTriggerEnter.Add(this, [&](TriggerVolume&) { ++entered; });
    Step();
    EXPECT_EQ(entered, 0);
}

}  // namespace
