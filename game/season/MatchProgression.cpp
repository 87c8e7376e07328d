// The season screen: fixtures, texts, the start checks and the skip-a-match operations.
#include "game/season/MatchProgression.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/TransitionPrototype.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"
#include "game/season/MatchPrize.h"
#include "game/season/MatchProgressionElement.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/SeasonAdvance.h"
#include "game/services/AnalyticsHelper.h"
#include "game/ui/FlagArt.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/PopupController.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UIAnimationManager.h"

#include <algorithm>

using engine::Log;
using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

namespace {

// Runs the season screen: draws the fixtures, builds their cards, decides whether a match may
// start and settles a skipped one. The season itself lives on MatchProgressionRelay, and the cards
// and texts are built from it. Opening the screen fills the team pool, then restores or starts a
// season, then updates texts and scroll. Starting a match goes through the condition checks, saves
// the relay and loads the simulation scene. Skipping takes two calls in order: the prize
// calculation sets WinStatus, and MatchProgressionRelatedStuff records the result with it.
constexpr int TEAM_TAB = 1;
constexpr int SEASON_TAB = 2;
// The progress bar gets the match number times this, so match 3 sets it to 30.
constexpr int PROGRESS_PER_MATCH = 10;

// Null both when there is no user overseer and when the overseer has no team, so callers test one
// pointer for either case.
Team* UserTeam() {
    Overseer* user = OverseerManager::UserOverseer();
    return user ? user->assignedTeam : nullptr;
}

void DestroyChildren(engine::GameObject& parent) {
    for (const auto& child : parent.children())
        engine::Destroy(child.get());
}

// Pads with a zero below the given limit: with limit 10, 7 becomes "07" and 12 stays "12".
std::string TwoDigits(int value, int below) {
    return (value < below ? "0" : "") + std::to_string(value);
}

void RefreshTopBar(Overseer& user) {
    if (TopBarController* bar = TopBarController::Instance()) {
        bar->SetMoneyString(user.money.GetFormattedStringLongFormForTopBar(10));
        bar->SetFansString(user.fanFollowers.GetFormattedStringLongFormForTopBar(10));
    }
}

// Without the animation manager the panel is switched on or off at once, and the sizes are
// ignored, so opening and closing still work.
void ScalePanel(engine::GameObject* panel, float from, float to, bool hide) {
    UIAnimationManager* animations = UIAnimationManager::Instance();
    if (!animations) {
        panel->SetActive(!hide);
        return;
    }
    animations->AnimationScalePreProcessor(
        panel->transform(), MatchProgression::PANEL_SECONDS,
        hide ? TextAnimationType::ScaleDown : TextAnimationType::ScaleUp, from, to, hide, !hide, 0);
}

}  // namespace

void MatchProgression::OnEnable() {
    if (MatchProgressionRelay* relay = MatchProgressionRelay::Instance())
        OpenSeason(*relay);
}

// The team pool comes first because both branches look up teams and the user's nationality in it.
// The texts and the scroll come last because a new season changes the match and season numbers
// they show.
void MatchProgression::OpenSeason(MatchProgressionRelay& relay) {
    FillTeamPool();
    if (relay.IsSeasonInProgress()) {
        // Cards still on the screen are kept, so reopening it in mid-season does not add a second
        // set. Missing ones are rebuilt from the relay's fixtures with their results.
        if (!HasCards()) {
            CreateUserCard();
            BuildCards(relay, false);
        }
    } else {
        StartNewSeason(relay);
    }
    UpdateTexts(relay);
    Scroll(relay);
}

// A new season replaces the previous one's results and its cards.
void MatchProgression::StartNewSeason(MatchProgressionRelay& relay) {
    relay.MatchNo = 1;
    relay.SeasonNo += 1;
    if (ContentRef)
        DestroyChildren(*ContentRef);
    CreateUserCard();
    // The draw has to precede BuildCards, which makes one match for each nation in the relay's
    // pool, in pool order.
    DrawFixtures(relay);
    relay.MatchList.clear();
    BuildCards(relay, true);
}

// Collects the nations other than the user's, then draws them at random without putting any back,
// so each is met once in a season. With no user team PlayerNationality is None, which the loop
// does not reach, and no nation is left out.
void MatchProgression::DrawFixtures(MatchProgressionRelay& relay) {
    NationPool.clear();
    relay.MatchNationPool.clear();
    const std::string user = NationalityHelper::NationalityToString(PlayerNationality);
    for (int n = 0; n < static_cast<int>(Nationality::None); ++n) {
        const auto nation = static_cast<Nationality>(n);
        if (nation == PlayerNationality)
            continue;
        NationPool.push_back(nation);
        Log::Debug(user + " vs " + NationalityHelper::NationalityToString(nation) + " added");
    }
    // The count is taken before the draw because each erase shortens the pool. Testing against the
    // live size would stop halfway: of ten nations, five would be drawn.
    const size_t count = NationPool.size();
    for (size_t i = 0; i < count; ++i) {
        // The range follows the pool's present size, so the pick stays an index into the nations
        // not yet drawn.
        const int pick = engine::Random::Range(0, static_cast<int>(NationPool.size()));
        const Nationality nation = NationPool[static_cast<size_t>(pick)];
        relay.MatchNationPool.push_back(nation);
        NationPool.erase(NationPool.begin() + pick);
        Log::Debug("ADDED TO MATCH POOL " + NationalityHelper::NationalityToString(nation));
    }
}

// Builds the relay's match list and a card for each fixture. A fresh season starts from an empty
// list; otherwise the stored scores and results are kept, while number, target and team are worked
// out again from the fixture's place in the pool. Match numbers start at 1, so the fixture at
// index 0 is match 1.
void MatchProgression::BuildCards(MatchProgressionRelay& relay, bool fresh) {
    // When restoring, the list is brought to the fixtures' length so that indexing below is valid;
    // entries added here have score 0 and no win.
    relay.MatchList.resize(fresh ? 0 : relay.MatchNationPool.size());
    for (size_t i = 0; i < relay.MatchNationPool.size(); ++i) {
        Match match;
        match.MatchNo = static_cast<int>(i) + 1;
        match.MatchTarget = relay.TargetOf(match.MatchNo);
        match.Team = TeamOf(relay.MatchNationPool[i]);
        if (fresh) {
            relay.MatchList.push_back(match);
        } else {
            relay.MatchList[i].MatchNo = match.MatchNo;
            relay.MatchList[i].MatchTarget = match.MatchTarget;
            relay.MatchList[i].Team = match.Team;
            // The stored result goes back into the local match, which is what the card is given.
            match.PlayerMatchScore = relay.MatchList[i].PlayerMatchScore;
            match.WinStatus = relay.MatchList[i].WinStatus;
        }
        // The relay's list is complete even when there is no prefab or content to show cards in.
        if (MatchProgressionElementPrefab && ContentRef) {
            MatchProgressionElement* card = MatchProgressionElementPrefab(ContentRef.Get());
            card->matchDetails = match;
            card->SetUpCard(this, false);
        }
    }
}

void MatchProgression::CreateUserCard() {
    if (!MatchProgressionElementPrefab || !PlayerTeamCardLocationRef)
        return;
    // The old card is cleared first, as this runs again for each new season.
    DestroyChildren(*PlayerTeamCardLocationRef);
    MatchProgressionElement* card = MatchProgressionElementPrefab(PlayerTeamCardLocationRef.Get());
    card->matchDetails.Team = TeamOf(PlayerNationality);
    card->SetUpCard(this, true);
}

// Without a content root this is false, so an open season goes through BuildCards again, which
// then refreshes the relay's list and makes no cards.
bool MatchProgression::HasCards() const {
    return ContentRef && ContentRef->childCount() > 0;
}

void MatchProgression::FillTeamPool() {
    const Team* user = UserTeam();
    // Read on each opening, before the early return, so a changed user team is noticed although
    // the pool itself is filled once.
    PlayerNationality = user ? user->teamNationality : Nationality::None;
    if (!TeamPool.empty())
        return;
    const TeamsManager* teams = TeamsManager::Instance();
    // A nation without a team still gets a null entry, because TeamOf uses the nationality's value
    // as the index.
    for (int n = 0; n < static_cast<int>(Nationality::None); ++n)
        TeamPool.push_back(teams ? teams->GetTeamFromNationality(static_cast<Nationality>(n))
                                 : nullptr);
}

Team* MatchProgression::TeamOf(Nationality nation) const {
    // None equals the size of a filled pool, so it fails the bounds test and gives null; a
    // negative value turns into a huge index and does too.
    const auto index = static_cast<size_t>(nation);
    return index < TeamPool.size() ? TeamPool[index] : nullptr;
}

void MatchProgression::UpdateTexts(const MatchProgressionRelay& relay) {
    if (CurrentSeasonHeaderText)
        CurrentSeasonHeaderText->text = SeasonHeaderText(relay.SeasonNo);
    if (CurrentSeasonText_MatchesProgressionBarBox)
        CurrentSeasonText_MatchesProgressionBarBox->text = CurrentSeasonBoxText(relay.SeasonNo);
    if (NextSeasonText_MatchesProgressionBarBox)
        NextSeasonText_MatchesProgressionBarBox->text = NextSeasonBoxText(relay.SeasonNo);
    if (NextMatchText)
        NextMatchText->text =
            NextMatchLine(relay.MatchNo, PlayerNationality, relay.CurrentOpponent());
    if (MatchesProgressionBar)
        MatchesProgressionBar->SetValue(static_cast<float>(relay.MatchNo * PROGRESS_PER_MATCH));
}

void MatchProgression::Scroll(const MatchProgressionRelay& relay) {
    if (!ContentRef)
        return;
    // An earlier scroll may still be running, and two tweens would pull the content to different
    // places.
    engine::Engine::Tweens().Cancel(scrollTweenCache);
    const float x = ScrollPosition(static_cast<int>(relay.MatchNationPool.size()), relay.MatchNo,
                                   ScrollSnapMultiplier);
    scrollTweenCache = engine::Engine::Tweens()
                           .MoveLocalX(ContentRef->transform(), x, SCROLL_SECONDS)
                           .SetEase(engine::Ease::InOutElastic)
                           .id();
}

std::string MatchProgression::SeasonHeaderText(int seasonNo) {
    return "SEASON <size=+15>" + std::to_string(seasonNo);
}

std::string MatchProgression::CurrentSeasonBoxText(int seasonNo) {
    return TwoDigits(seasonNo, 10);
}

std::string MatchProgression::NextSeasonBoxText(int seasonNo) {
    // The limit is 9 rather than 10 because the number shown is one higher: season 8 gives "09",
    // season 9 gives "10".
    return (seasonNo < 9 ? "0" : "") + std::to_string(seasonNo + 1);
}

std::string MatchProgression::NextMatchLine(int matchNo, Nationality user, Nationality opponent) {
    return "MATCH " + TwoDigits(matchNo, 10) + ": " + NationalityHelper::NationalityToString(user) +
           " vs " + NationalityHelper::NationalityToString(opponent);
}

std::string MatchProgression::CardResultText(const Match& match) {
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    // Matches numbered below the relay's current one have been played; the current and later ones
    // show no result.
    if (!relay || match.MatchNo >= relay->MatchNo)
        return "";
    return match.WinStatus ? "WON" : "LOST";
}

float MatchProgression::ScrollPosition(int fixtures, int matchNo, int snap) {
    // The middle fixture sits at 0 and earlier ones to the right of it. With 10 fixtures and snap
    // 200, match 1 gives 1000, match 6 gives 0 and match 10 gives -800. The halving is a
    // whole-number division, so 9 fixtures count as 4.
    return static_cast<float>((fixtures / 2 - matchNo + 1) * snap);
}

void MatchProgression::OpenAndSetupMatchInfoPanel(const Match& match) {
    if (!MatchInfoPanel)
        return;
    ScalePanel(MatchInfoPanel.Get(), PANEL_SMALL, 1, false);
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    // The same rule as on the cards: without a relay, or from the current match on, the score and
    // result stay placeholders and the scorecard button is hidden.
    const bool played = relay && match.MatchNo < relay->MatchNo;
    MatchInfoPanel_Match = match;
    if (MatchInfoPanel_ScorecardButton)
        MatchInfoPanel_ScorecardButton->SetActive(played);
    if (MatchInfoPanel_PlayerMatchScore)
        MatchInfoPanel_PlayerMatchScore->text =
            played ? std::to_string(match.PlayerMatchScore) : "------";
    if (MatchInfoPanel_WinStatus)
        MatchInfoPanel_WinStatus->text =
            played ? (match.WinStatus ? "Victory!" : "Loss") : "Undetermined";
    if (MatchInfoPanel_MatchTarget)
        MatchInfoPanel_MatchTarget->text = std::to_string(match.MatchTarget);
    const Team* user = UserTeam();
    if (MatchInfoPanel_PlayerFlagIcon)
        MatchInfoPanel_PlayerFlagIcon->sprite = SymbolOf(user);
    if (MatchInfoPanel_OppositeFlagIcon)
        MatchInfoPanel_OppositeFlagIcon->sprite = SymbolOf(match.Team);
}

void MatchProgression::CloseMatchInfoPanel() {
    if (MatchInfoPanel)
        ScalePanel(MatchInfoPanel.Get(), 1, PANEL_SMALL, true);
}

void MatchProgression::LoadSimulation() {
    CheckIfPlayersAreInPlayingCondition();
}

// Runs the checks in a fixed order and stops at the first that fails, so one warning at most is
// asked: club and season, grave injury, a full eleven, then confidence. The result is returned at
// once without waiting for the popup's answer, and the answers lead to other screens rather than
// starting the match.
MatchProgression::StartCheck MatchProgression::CheckIfPlayersAreInPlayingCondition() {
    const Team* team = UserTeam();
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    if (!team || !relay || !relay->IsSeasonInProgress())
        return StartCheck::NoClub;
    const std::vector<Player*>& xi = team->playingXI;
    // Only LevelTwo blocks the start; other injury levels pass. The list must hold no null
    // players, as these checks read them directly.
    if (std::any_of(xi.begin(), xi.end(), [](const Player* p) {
            return p->injuryLevel == PlayerInjuryLevel::LevelTwo;
        })) {
        Warn(INJURED_MESSAGE, "FIX", [this] { PositiveResponse(); });
        return StartCheck::GravelyInjured;
    }
    // An empty or short XI has no confidence to measure and no side to send out.
    if (xi.size() < static_cast<size_t>(Team::PLAYING_XI_LIMIT)) {
        Warn(INCOMPLETE_XI_MESSAGE, "AUCTION", [this] { auctionWanted.Invoke(); });
        return StartCheck::IncompleteXI;
    }
    int current = 0;
    int maximum = 0;
    for (const Player* player : xi) {
        current += static_cast<int>(player->playerCurrentConfidence);
        maximum += player->GetMaximumValueOfConfidenceRange();
    }
    // The ratio serves the log line alone; the decision below uses the two totals.
    const float ratio = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0;
    Log::Debug("teamCurrentConfidence: " + std::to_string(current) + " teamMaxConfidence: " +
               std::to_string(maximum) + ",fafaf " + std::to_string(ratio) + "%");
    // Compares by multiplying instead of dividing. With a minimum of 40 and a maximum of 1100, 430
    // is refused (43000 < 44000) and 440 is enough. A maximum of zero is refused outright.
    if (maximum <= 0 ||
        current * 100 < MinimumConfidenceLevelOfTeam_RequiredToStartTheMatch * maximum) {
        Warn(LOW_CONFIDENCE_MESSAGE, "BOOST", [this] { PositiveResponse(); });
        return StartCheck::LowConfidence;
    }
    StartMatch(*relay);
    return StartCheck::Started;
}

void MatchProgression::Warn(const char* message, const char* positiveLabel,
                            std::function<void()> answer) {
    // With no popup controller nothing is shown, but the caller still returns its reason and the
    // match does not start.
    if (PopupController* popup = PopupController::Instance())
        popup->Ask(*this,
                   {.content = message, .header = "Warning!", .yes = positiveLabel, .no = "LATER"},
                   std::move(answer));
}

// The whole season goes to the keys, so a match cut short by the app's end resumes cleanly.
void MatchProgression::StartMatch(MatchProgressionRelay& relay) {
    relay.WriteToPreferences();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->RegisterSeasonAndMatch_Info(relay.SeasonNo, relay.MatchNo);
    StartCoroutine(LoadMatchScene());
}

engine::Routine MatchProgression::LoadMatchScene() {
    if (TransitionPrototype* curtain = Curtain())
        curtain->Close();
    // The wait gives the curtain time to close before the scene changes; it runs even when there
    // is no curtain.
    co_await engine::WaitForSeconds(START_CURTAIN_SECONDS);
    if (auto* scenes = BrevaneUtils::System::ScenesManager::Instance())
        scenes->SceneLoader(SimulationSceneName);
}

void MatchProgression::PositiveResponse() {
    // Invokes the tab button's own click event, so whatever listens to a real press runs here too.
    if (engine::Button* button = NavigationTab(ButtonForOpeningTeamManagementPanel, TEAM_TAB))
        button->onClick.Invoke();
}

void MatchProgression::GoBackToMainMenu() {
    StartCoroutine(ReturnToMenu());
}

engine::Routine MatchProgression::ReturnToMenu() {
    if (TransitionPrototype* curtain = Curtain())
        curtain->Close();
    co_await engine::WaitForSeconds(RETURN_CURTAIN_SECONDS);
    // Written before the load is requested, so the value is already in place when the menu scene
    // comes up.
    PlayerPrefs::SetInt(Keys::GoBackToMerchandiseAdvertising, 0);
    if (auto* scenes = BrevaneUtils::System::ScenesManager::Instance())
        scenes->SceneLoaderAsync(BrevaneUtils::System::ScenesManager::MENU_SCENE);
}

// Counts the current match as won and pays its prize straight to the user. It pays on each call,
// so it must run once per skip, and before MatchProgressionRelatedStuff, which reads WinStatus.
// Without a current match or a user nothing changes.
void MatchProgression::Calculate_SkipMatch_PrizeMoney_And_Followers() {
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    const Match* match = relay ? relay->CurrentMatch() : nullptr;
    if (!match || !user)
        return;
    WinStatus = true;
    MatchPrize::OfSkip(match->MatchTarget, relay->MatchNo, relay->SeasonNo, prizeMoneyConstant,
                       PrizeMoney_MagnitudeConstantDivisor, Prize_Money, Prize_Followers);
    user->money.AddToEconomy(Prize_Money);
    user->fanFollowers.AddToEconomy(Prize_Followers);
    RefreshTopBar(*user);
}

void MatchProgression::MatchProgressionRelatedStuff() {
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    const Match* match = relay ? relay->CurrentMatch() : nullptr;
    if (!match)
        return;
    // The match pointer comes from the relay that is handed over here, so it is not read again
    // after this call.
    const SeasonAdvance::Outcome outcome = SeasonAdvance::RecordResult(
        *relay, GlobalDefines::Instance(), match->MatchTarget, WinStatus);
    // The season screen is not reopened after the last match; OpenSeason starts the next season
    // when it runs again and finds none in progress.
    if (outcome.seasonOver) {
        GoBackToMainMenu();
        Log::Debug("Season over message!");
        return;
    }
    if (engine::Button* button = NavigationTab(ButtonForOpeningMatchProgressionPanel, SEASON_TAB))
        button->onClick.Invoke();
}

void MatchProgression::ResetMerch_Advertisement() {
    const Overseer* user = OverseerManager::UserOverseer();
    if (user && user->merchandiseManager) {
        for (Merchandise* product : user->merchandiseManager->entireMerchandiseList)
            product->ResetMerchandiseAdvertisement();
    }
    // Set even when there is no user or no merchandise to reset.
    PlayerPrefs::SetInt(Keys::ShowAdvertisingButtonFlash, 1);
}

engine::Sprite MatchProgression::SymbolOf(const Team* team) {
    if (!team)
        return {};
    // The nation's flag stands in when the team's own symbol has no valid texture. Without the
    // flag art, the team's symbol is returned as it is.
    if (teamSymbols && !team->teamSymbol.texture.IsValid())
        return teamSymbols->Flag(team->teamNationality);
    return team->teamSymbol;
}

TransitionPrototype* MatchProgression::Curtain() {
    // The scene is searched only while TP is empty, and the find is kept for later calls.
    if (!TP)
        TP = engine::FindObjectOfType<TransitionPrototype>();
    return TP.Get();
}

// The button is passed by reference, so one found in the navigation bar is stored in the caller's
// field and the lookup is not repeated. A button already set there wins over the bar. The result
// is null when there is no bar or it has too few buttons, which callers must test.
engine::Button* MatchProgression::NavigationTab(engine::Ref<engine::Button>& button,
                                                int tab) const {
    if (!button) {
        MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance();
        if (bar && static_cast<size_t>(tab) < bar->MenuButtons.size())
            button = bar->MenuButtons[static_cast<size_t>(tab)];
    }
    return button.Get();
}
