/*
 * Runs the practice over frame by frame. Update first lets the lineup continue unless the coach is
 * holding play, then watches the match and reports what the player has done to the tutorial. When
 * the match ends, EndOver restores the shared random stream and time scale, shows the session card
 * and moves the coach on. If there is no practice to run, Start shows the card and Update stays
 * idle.
 */
#include "game/match/PracticeOverController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/BallDataManager.h"
#include "game/match/PracticeLineup.h"
#include "game/tutorials/TutorialHandler.h"
#include "game/tutorials/TutorialMaster.h"

TutorialMaster* PracticeOverController::Coach() {
    TutorialMaster* master = TutorialMaster::Instance();
    return master && master->IsTutorialShowing() ? master : nullptr;
}

std::string PracticeOverController::CoachEntry() {
    TutorialMaster* master = Coach();
    TutorialHandler* handler = master ? master->CurrentHandler() : nullptr;
    // TutorialNum is used as an index only after HasEntryLeft confirms an entry remains.
    if (!handler || !handler->HasEntryLeft())
        return "";
    return handler->Tutorials[static_cast<size_t>(handler->TutorialNum)].TutorialName;
}

// An entry that waits for a response does not hold play, because the player has to bat to give
// that response.
bool PracticeOverController::CoachHolds() {
    TutorialMaster* master = Coach();
    TutorialHandler* handler = master ? master->CurrentHandler() : nullptr;
    return handler && handler->HasEntryLeft() &&
           !handler->Tutorials[static_cast<size_t>(handler->TutorialNum)].WaitForRightResponse;
}

void PracticeOverController::Teach(Taught what) {
    struct Lesson {
        const char* entry;
        Taught taught;
    };
    static const Lesson LESSONS[] = {{WHEN_TO_PRESS, Taught::Stroke},
                                     {SAFE_AND_RISK, Taught::Stroke},
                                     {AUTO, Taught::AutoOn},
                                     {AUTO_BATS, Taught::OverDone}};
    // Read once, with a return after the first match, so one call moves on at most one entry. The
    // two lessons taught by Stroke therefore need a stroke each.
    std::string entry = CoachEntry();
    for (const Lesson& lesson : LESSONS) {
        if (entry == lesson.entry && lesson.taught == what) {
            Coach()->OnRightResponse();
            return;
        }
    }
}

void PracticeOverController::Awake() {
    gameStream = engine::Random::GetState();
}

void PracticeOverController::OnDestroy() {
    GiveBackTheRandomStream();
}

// Reached from both EndOver and OnDestroy. The reset makes the second call do nothing, so draws
// made after the over are not rewound.
void PracticeOverController::GiveBackTheRandomStream() {
    if (gameStream)
        engine::Random::SetState(*gameStream);
    gameStream.reset();
}

void PracticeOverController::Start() {
    TutorialMaster* master = TutorialMaster::Instance();
    // Without a tutorial master there is no practice either, and the session card shows at once.
    practising = master && !master->CheckIfInGameTuorialCompleted();
    if (!practising)
        ShowSession();
}

void PracticeOverController::Update() {
    if (!practising || overDone || !match || !lineup)
        return;
    Play();
    WatchTheBall();
}

void PracticeOverController::Play() {
    if (!lineup->IsOpen() || CoachHolds())
        return;
    // The lineup opens again after a wicket, so this flag keeps the innings from being restarted
    // in the middle of the over.
    if (!started) {
        started = true;
        match->StartInnings(Innings(TARGET, {.maxOvers = OVERS}));
    }
    lineup->Continue();
}

void PracticeOverController::WatchTheBall() {
    bool struck = match->Phase() == BallPhase::Stroke;
    // The stroke phase can last several frames; comparing with the previous frame teaches once per
    // stroke.
    if (struck && !stroke)
        Teach(Taught::Stroke);
    stroke = struck;
    if (match->AutoSimulate_B)
        Teach(Taught::AutoOn);
    if (match->MatchEnded())
        EndOver();
}

void PracticeOverController::EndOver() {
    overDone = true;
    GiveBackTheRandomStream();
    // As at the end of a match: the way back runs at the normal pace whatever AUTO left.
    engine::Time::SetTimeScale(1);
    if (sessionLine)
        sessionLine->text = Summary(match->CurrentInnings());
    ShowSession();
    // Lessons not learnt in the over are left; the coach goes on to the way back.
    Teach(Taught::OverDone);
    TutorialMaster* master = Coach();
    TutorialHandler* handler = master ? master->CurrentHandler() : nullptr;
    size_t entries = handler ? handler->Tutorials.size() : 0;
    // Bounded by the number of entries, so the loop ends even if the wanted one is absent. Coach
    // is asked again on each pass because a response may close the card.
    for (size_t i = 0; i < entries && Coach() && CoachEntry() != BACK_TO_THE_CLUB; ++i)
        master->OnRightResponse();
}

void PracticeOverController::ShowSession() {
    if (sessionCard)
        sessionCard->SetActive(true);
}

std::string PracticeOverController::Summary(const Innings& over) {
    // Only exactly 1 takes the singular. Twelve runs and two wickets begin "Six balls, 12 runs, 2
    // out."
    std::string line =
        "Six balls, " + std::to_string(over.Runs()) + (over.Runs() == 1 ? " run" : " runs");
    if (over.Wickets() > 0)
        line += ", " + std::to_string(over.Wickets()) + " out";
    return line + ". Nothing in the nets counts: your club is just as it was.";
}
