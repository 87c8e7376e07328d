// The figures act out every ball of an auto-simulated innings: the bowler swings each delivery the
// way it moves, the keeper takes a ball that gets past the bat and it is back in the bowler's
// hand for the next, a fielder's take reads as the catch or the gather it was and a gather is
// thrown back, and every figure is in its stance when the next ball is bowled.
#include "tests/e2e/GameSession.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/autoplay/FirstRunAutoplay.h"
#include "game/autoplay/MatchAutoplay.h"
#include "game/framework/ScenesManager.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/Batsman.h"
#include "game/match/Bowler.h"
#include "game/match/Fielder.h"
#include "game/match/FielderManager.h"
#include "game/match/Keeper.h"
#include "game/match/Umpire.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using BrevaneUtils::System::ScenesManager;

// A null figure gives a null animator, which ClipOf turns into an empty clip name and InStance
// into false.
const engine::Animator* AnimatorOf(const engine::Component* figure) {
    return figure ? figure->GetComponent<engine::Animator>() : nullptr;
}

std::string ClipOf(const engine::Component* figure) {
    const engine::Animator* anim = AnimatorOf(figure);
    return anim ? anim->CurrentClipName() : std::string();
}

bool InStance(const engine::Component* figure) {
    const engine::Animator* anim = AnimatorOf(figure);
    return anim && anim->CurrentClipName() == "Idle";
}

// The swing a delivery shows: its own, or for one that may go either way the way it bends.
std::string ExpectedSwing(const BallDataManager& bdm) {
    const auto& styles = bdm.BowlerRef->bowlerData->BowlingStyles;
    SwingType swing = styles[static_cast<size_t>(bdm.CurrentDelivery())]->swingType;
    if (swing == SwingType::Random) {
        // A Random style names no side, so the side is read off the second route's control points:
        // x going from 0.2 to 0.5 is an InSwing, from 0.5 to 0.2 an OutSwing. Equal values fall to
        // InSwing.
        const Route2& after = bdm.BallRef->routes[1];
        swing = after.controlPoints[2].x >= after.controlPoints[0].x ? SwingType::InSwing
                                                                     : SwingType::OutSwing;
    }
    // Whatever is not InSwing reads as "outSwing" here. The two strings must match the bowler's
    // clip names exactly, since they are compared with CurrentClipName().
    return swing == SwingType::InSwing ? "inSwing" : "outSwing";
}

// Counts what the figures do by comparing their clips now with the clips at the previous look. A
// clip held for forty looks therefore counts once, on the look where it first appears. The "was"
// fields carry that memory, so each method must store the new value after its comparisons, and a
// look that is skipped can hide a change.
struct Watch {
    int deliveries = 0, wrongSwings = 0, notInStance = 0;
    int keeperTakes = 0, takesWithoutTheClip = 0, hiddenAtRelease = 0;
    int catches = 0, gathers = 0, wrongReadings = 0, throwsAfterGathers = 0;
    int misses = 0, dives = 0;
    std::string bowlerWas, batsmanWas;
    bool flying = false, hidden = false;
    std::map<const Fielder*, std::string> fielderWas;
    std::vector<const Fielder*> gathered;
    std::string firstFault;

    // Adds to the given counter at each fault but keeps only the first text, as later faults often
    // follow from the first one.
    void Fault(int& counter, const std::string& what) {
        ++counter;
        if (firstFault.empty())
            firstFault = what;
    }

    void Release(BallDataManager& bdm, Keeper* keeper) {
        ++deliveries;
        // BallCount() has not yet taken in the ball being released, so a count of 0 is reported as
        // ball 1.
        const std::string ball = " at ball " + std::to_string(bdm.BallCount() + 1);
        auto* renderer = bdm.BallRef->GetComponent<engine::MeshRenderer>();
        if (renderer && !renderer->enabled())
            Fault(hiddenAtRelease, "the ball was still hidden" + ball);
        // The bowler is left out because he is in the middle of his delivery; Bowler() judges his
        // clip instead. The casts give the three different types one element type for the list.
        for (const engine::Component* figure :
             {static_cast<const engine::Component*>(bdm.BatsmanRef.Get()),
              static_cast<const engine::Component*>(keeper),
              static_cast<const engine::Component*>(bdm.Umpire.Get())}) {
            if (!InStance(figure))
                Fault(notInStance,
                      figure->gameObject()->name() + " played " + ClipOf(figure) + ball);
        }
    }

    void Bowler(BallDataManager& bdm) {
        std::string now = ClipOf(bdm.BowlerRef.Get());
        // Only a swing clip that has just replaced another clip is judged. ExpectedSwing stands
        // last so that the delivery is looked up for such a clip alone, not on the looks between
        // balls.
        if (now != bowlerWas && (now == "inSwing" || now == "outSwing") &&
            now != ExpectedSwing(bdm))
            Fault(wrongSwings, now + " for a " + ExpectedSwing(bdm) + " delivery");
        bowlerWas = now;
    }

    void KeeperTake(BallDataManager& bdm, Keeper* keeper) {
        auto* renderer = bdm.BallRef->GetComponent<engine::MeshRenderer>();
        // A ball without a renderer counts as shown, so it can never be counted as taken.
        bool hiddenNow = renderer && !renderer->enabled();
        // The step from shown to hidden marks the take. While the ball stays hidden nothing more
        // is counted, and it must be seen again before another take can be.
        if (hiddenNow && !hidden) {
            ++keeperTakes;
            if (ClipOf(keeper) != Keeper::TAKE_CLIP)
                Fault(takesWithoutTheClip,
                      "the ball vanished with the keeper in " + ClipOf(keeper));
        }
        hidden = hiddenNow;
    }

    void Fielders(BallDataManager& bdm) {
        for (const auto& ref : bdm.FM->Fielder_GO_List) {
            const Fielder* fielder = ref.Get();
            const engine::Animator* anim = AnimatorOf(fielder);
            std::string now = anim->CurrentClipName();
            // A fielder met for the first time gets an empty entry, so a first clip of CATCH_CLIP
            // still counts as a change. This is a reference into the map: the assignment at the
            // end of the loop updates the entry itself.
            std::string& was = fielderWas[fielder];
            if (now == Fielder::CATCH_CLIP && was != now) {
                bool caught = anim->GetBool(Fielder::CAUGHT_FLAG);
                dives += anim->GetBool(Fielder::DIVE_LEFT_FLAG) ||
                         anim->GetBool(Fielder::DIVE_RIGHT_FLAG);
                // The match's verdict, IsOut(), picks the counter, and the animator's flag is then
                // held against it. With IsOut() false and the flag true, the take goes to gathers
                // and is also a wrong reading.
                ++(bdm.IsOut() ? catches : gathers);
                if (caught != bdm.IsOut())
                    Fault(wrongReadings,
                          caught ? "a gather read as a catch" : "a catch read as a gather");
                if (!bdm.IsOut())
                    gathered.push_back(fielder);
            }
            // The throw must follow the catch clip directly, with the caught flag off. A fielder
            // who plays some other clip in between is not counted, which the test notices as fewer
            // throws than gathers.
            if (now == Fielder::THROW_CLIP && was == Fielder::CATCH_CLIP &&
                !anim->GetBool(Fielder::CAUGHT_FLAG))
                ++throwsAfterGathers;
            was = now;
        }
    }

    void Batsman(BallDataManager& bdm) {
        // Misses are only printed at the end of the test; no expectation rests on them.
        std::string now = ClipOf(bdm.BatsmanRef.Get());
        if (now == Batsman::MISS_CLIP && batsmanWas != now)
            ++misses;
        batsmanWas = now;
    }
};

constexpr int BALLS = 48;

TEST(MatchFigures, TheFiguresActOutEveryBallOfAnInnings) {
    e2e::GameSession session(e2e::GameSession::FreshFolder("match-figures"), 7);
    ASSERT_TRUE(session.started);
    auto& driver = *session.driver;
    FirstRunAutoplay firstRun(driver, [](const std::string&) {});
    ASSERT_TRUE(firstRun.Play()) << firstRun.Failure();
    ScenesManager::Instance()->SceneLoader(ScenesManager::STADIUM_SCENE);
    MatchAutoplay match(driver, [](const std::string&) {});
    ASSERT_TRUE(match.ContinueLineup()) << match.Failure();
    ASSERT_TRUE(driver.Click(StadiumSceneNames::AUTO_TOGGLE));
    engine::Ref<BallDataManager> bdm(engine::FindObjectOfType<BallDataManager>());
    Keeper* keeper = engine::FindObjectOfType<Keeper>();
    ASSERT_TRUE(bdm && keeper);
    Watch watch;
    // The condition handed to RunUntil is also the sampler: it looks at the figures first and only
    // then says whether to stop.
    auto watching = [&] {
        if (!bdm || bdm->MatchEnded())
            return true;
        // After a wicket the match waits on the batting order, so the run stops here and the loop
        // below answers the screen. Watch keeps its memory across that stop.
        if (bdm->TeamLineupManagerRef && bdm->TeamLineupManagerRef->IsOpen())
            return true;
        bool flying =
            bdm->BallRef->IsFlying() && bdm->BallRef->typeOfRoute == TypeOfRoute::DeliveryRoute;
        // A release is the first look at which the ball flies on the first route of a delivery.
        // Comparing with the previous look keeps one flight from being counted again and again, so
        // watch.flying may be updated only after this test.
        if (flying && !watch.flying && bdm->BallRef->routeToGo == 0)
            watch.Release(*bdm, keeper);
        watch.flying = flying;
        watch.Bowler(*bdm);
        watch.KeeperTake(*bdm, keeper);
        watch.Fielders(*bdm);
        watch.Batsman(*bdm);
        return bdm->BallCount() >= BALLS;
    };
    bool over = false;
    // Eleven runs at most: one from the start and one after each of up to ten wickets.
    for (int wicket = 0; wicket <= 10 && !over; ++wicket) {
        ASSERT_TRUE(driver.RunUntil(watching, 3 * 3600));
        // RunUntil returns true for a wicket as well as for the end, so the reason for stopping is
        // worked out again here.
        over = !bdm || bdm->MatchEnded() || bdm->BallCount() >= BALLS;
        if (!over) {
            ASSERT_TRUE(match.ContinueLineup()) << match.Failure();
        }
    }
    ASSERT_TRUE(over);
    // Nothing draws a headless match, so no figure may have been posed: not by the frame loop,
    // and not by game logic asking for a joint.
    for (const engine::Skeleton* skeleton : engine::Engine::FindObjectsOfType<engine::Skeleton>()) {
        EXPECT_TRUE(skeleton->unseen) << skeleton->gameObject()->name();
        EXPECT_EQ(skeleton->PosesOnRead(), 0) << skeleton->gameObject()->name();
        for (const auto& [name, joint] : skeleton->joints) {
            // In a unit quaternion a w of exactly 1 leaves nothing for x, y and z, so this one
            // comparison shows the joint has not been turned.
            engine::Quat rest = joint->localRotation();
            EXPECT_EQ(rest.w, 1) << skeleton->gameObject()->name() << " " << name;
        }
    }
    // Compared as text, before the counters, so that a failure prints what went wrong first and
    // not just a number.
    EXPECT_EQ(watch.firstFault, "");
    // The lower bounds keep the zero-fault checks from passing on an innings in which hardly
    // anything was seen.
    EXPECT_GE(watch.deliveries, 6);
    EXPECT_EQ(watch.wrongSwings + watch.notInStance + watch.hiddenAtRelease +
                  watch.takesWithoutTheClip + watch.wrongReadings,
              0);
    EXPECT_GT(watch.keeperTakes, 0);
    EXPECT_GT(watch.gathers, 0);
    EXPECT_EQ(watch.throwsAfterGathers, watch.gathers);
    std::cout << "deliveries " << watch.deliveries << " takes " << watch.keeperTakes << " catches "
              << watch.catches << " gathers " << watch.gathers << " dives " << watch.dives
              << " misses " << watch.misses << "\n";
}

}  // namespace
