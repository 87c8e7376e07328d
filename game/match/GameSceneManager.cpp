/*
 * Runs the opening of the match scene as one coroutine: it fills in the flags and short names,
 * starts the curtain, then waits out the intro. The intro ends through EndIntro alone, whether the
 * wait runs out or SkipIntro cuts it short. Awake must have filled the short names, and the
 * opponent must be set, before SetUp reads them. The user's nation is looked up afresh at each
 * call.
 */
#include "game/match/GameSceneManager.h"

#include "engine/core/GameObject.h"
#include "game/match/BattingLineup.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/FlagArt.h"

void GameSceneManager::Awake() {
    NationalityToNameShortForm = {
        {Nationality::India, "IND"},     {Nationality::Pakistan, "PAK"},
        {Nationality::Australia, "AUS"}, {Nationality::WestIndies, "WI"},
        {Nationality::England, "ENG"},   {Nationality::SouthAfrica, "SA"},
        {Nationality::NewZealand, "NZ"}, {Nationality::Afghanistan, "AFG"}};
}

Nationality GameSceneManager::UserNationality() {
    Overseer* user = OverseerManager::UserOverseer();
    // No user, or a user without a team, gives None, which ShortForm shows as a dash.
    return user && user->assignedTeam ? user->assignedTeam->teamNationality : Nationality::None;
}

engine::Color GameSceneManager::JerseyOf(Nationality nationality) {
    return FlagArt::MainColour(nationality);
}

engine::Color GameSceneManager::GetPlayerTeamJersey() const {
    return JerseyOf(UserNationality());
}

engine::Color GameSceneManager::GetOpponentTeamJersey() const {
    return JerseyOf(OpponentNationNationality);
}

const std::string& GameSceneManager::ShortForm(Nationality nationality) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "-";
    auto it = NationalityToNameShortForm.find(nationality);
    return it == NationalityToNameShortForm.end() ? none : it->second;
}

void GameSceneManager::ShowFlag(engine::Image* image, Nationality nationality) {
    if (!image)
        return;
    // The FlagArt sits on the image's own object and is added at the first flag, so later calls
    // for that image find it again.
    FlagArt* art = image->GetComponent<FlagArt>();
    if (!art)
        art = image->gameObject()->AddComponent<FlagArt>();
    image->sprite = art->Flag(nationality);
}

void GameSceneManager::Start() {
    setUpHandle = StartCoroutine(SetUp());
}

void GameSceneManager::SkipIntro() {
    if (!introRunning)
        return;
    // Without this the waiting routine would reach EndIntro as well and open the lineup a second
    // time.
    StopCoroutine(setUpHandle);
    EndIntro();
}

engine::Routine GameSceneManager::SetUp() {
    Nationality user = UserNationality();
    ShowFlag(PlayerNationImage.Get(), user);
    ShowFlag(OpponentNationImage.Get(), OpponentNationNationality);
    if (PlayerNationNameText)
        PlayerNationNameText->text = ShortForm(user);
    if (OpponentNationNameText)
        OpponentNationNameText->text = ShortForm(OpponentNationNationality);
    if (TP)
        TP->StartCoroutine(TP->OpenActivityOnStart());
    introRunning = true;
    if (IntroSkip)
        IntroSkip->SetActive(true);
    co_await engine::WaitForSeconds(INTRO_SECONDS);
    EndIntro();
}

void GameSceneManager::EndIntro() {
    introRunning = false;
    if (IntroSkip)
        IntroSkip->SetActive(false);
    TutorialMaster* tutorial = TutorialMaster::Instance();
    if (tutorial && !tutorial->CheckIfInGameTuorialCompleted())
        tutorial->LoadTutorialData(SceneTutorialData::InGameData);
    if (TeamLineupManagerRef)
        TeamLineupManagerRef->OpenForStart();
}
