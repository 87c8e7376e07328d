// The auction's two columns kept in step with the user's team, its sorts and its first-run reveal.
#include "game/screens/team/PlayerAuctionController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/business/UIOverseerEngine.h"
#include "game/framework/ScenesManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/PlayerOrder.h"
#include "game/roster/Team.h"
#include "game/screens/team/PlayerAvailableRosterCard.h"
#include "game/screens/team/PlayerPlayingXICard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/FlagArt.h"
#include "game/ui/Theme.h"
#include "game/ui/TopBarController.h"
#include "game/ui/UIAnimationManager.h"

#include <algorithm>
#include <sstream>
#include <string>

using BrevaneUtils::System::SaveSystem::SaveSystem;
using CardRef = engine::Ref<PlayerAvailableRosterCard>;

namespace {

constexpr const char* CARD_NAME_PREFIX = "PlayerCard_";

Team* UserTeam() {
    Overseer* user = OverseerManager::UserOverseer();
    return user ? user->assignedTeam : nullptr;
}

// The amount is set by clearing and then adding, so zero or a negative value simply leaves the
// fans at zero.
void SetFansFloored(BrevaneUtils::Boilerplates::Followers& fans, const mpz_class& value) {
    fans.SetToZero();
    if (value > 0)
        fans.AddToEconomy(value);
}

// "1" rather than "1.000000".
std::string NumberText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Gives null both for an empty reference and for a card that has no player, so callers need only
// one check.
Player* PlayerOf(const CardRef& card) {
    return card ? card->playerReference : nullptr;
}

// The cards in the order of their players; cards whose player is gone drop out.
std::vector<CardRef> SortedCards(std::vector<CardRef> cards, bool ascending,
                                 PlayerOrder::Comparison compare) {
    std::erase_if(cards, [](const CardRef& card) { return !PlayerOf(card); });
    return PlayerOrder::Sorted(std::move(cards), ascending, compare, PlayerOf);
}

// The card sequencer's level `level` is done with: hidden, and the index moved past it.
void LeaveTutorialLevel(int level) {
    auto* tutorial = BrevaneUtils::System::Tutorials::TutorialManager::Instance();
    // Acts only while the sequencer stands exactly at this level, so a second call for the same
    // level cannot skip the next one. The index moves on even when the level has no object to
    // hide.
    if (!tutorial || tutorial->isTutorialCompleted || tutorial->tutorialLevelIndex != level)
        return;
    const auto index = static_cast<size_t>(level);
    if (index < tutorial->tutorialLevels.size() && tutorial->tutorialLevels[index]) {
        tutorial->tutorialLevels[index]->SetActive(false);
    }
    tutorial->tutorialLevelIndex += 1;
}

}  // namespace

void PlayerAuctionController::OnEnable() {
    Singleton::OnEnable();
    // The quit hook lives only while the panel is shown: OnDisable removes it again, so each
    // opening registers it once.
    if (auto* saves = SaveSystem::Instance())
        saves->beforeQuitSave.Add(this, [this] { TakeBackReleases(); });
    // Stops a populate still waiting from an earlier opening, so that only one is pending.
    StopCoroutine(populateRoutine);
    populateRoutine = StartCoroutine(PopulateAfterDelay());
}

engine::Routine PlayerAuctionController::PopulateAfterDelay() {
    co_await engine::WaitForSeconds(POPULATE_DELAY);
    PopulatePlayersWithDelay();
}

void PlayerAuctionController::PopulatePlayersWithDelay() {
    // Anything in either list means the columns were already built. Reopening the panel then keeps
    // the existing cards instead of adding a second set.
    if (!teamPlayingXI.empty() || !teamAvailableRoster.empty())
        return;
    PopulateInternalLists(OverseerManager::UserOverseer());
}

void PlayerAuctionController::PopulateInternalLists(Overseer* overseer) {
    if (!overseer || !overseer->assignedTeam) {
        engine::Log::Warning("The auction has no team to show: the user owns none yet.");
        return;
    }
    teamPlayingXI.clear();
    teamAvailableRoster.clear();
    DisplayPlayingXI(overseer);
    DisplayAvailableRoster(overseer);
    DisplayPlayerTeamImage();
    UpdatePlayingXICounter();
}

void PlayerAuctionController::DisplayPlayingXI(Overseer* overseer) {
    if (!IsFirstRun()) {
        for (Player* player : overseer->assignedTeam->playingXI)
            AddToPlayingXI(player);
        // A club that comes back with a full XI must be able to go on without changing it.
        ToggleNextButton();
        return;
    }
    // The XI's fans are taken off here and counted back on, card by card.
    revealFansRunning = overseer->fanFollowers.InternalNumber();
    revealFansRunning -= overseer->assignedTeam->CalculateCumulativeFanFollowers().InternalNumber();
    SetFansFloored(overseer->fanFollowers, revealFansRunning);
    // Set before the routine starts, so hiding the panel during the initial delay still makes
    // OnDisable finish the count and give the fans back.
    revealing = true;
    // -1 marks that the XI's size has not been read yet; FinishRevealAtOnce uses it to tell
    // whether StartRevealCount still has to run.
    revealCount = -1;
    revealIndex = 0;
    CallForAddToPlayingXIAestheticStuff();
}

void PlayerAuctionController::CallForAddToPlayingXIAestheticStuff() {
    engine::Log::Debug("Calling from here");
    // Two reveal routines would advance the same revealIndex and both run EndReveal, so an earlier
    // one is stopped first.
    StopCoroutine(revealRoutine);
    revealRoutine = StartCoroutine(RevealAfterDelay());
}

engine::Routine PlayerAuctionController::RevealAfterDelay() {
    co_await engine::WaitForSeconds(REVEAL_DELAY);
    co_await ForAddToPlayingXIAestheticStuff();
}

engine::Routine PlayerAuctionController::ForAddToPlayingXIAestheticStuff() {
    co_await engine::NextFrame();
    StartRevealCount();
    // One card is revealed per frame. The position lives in members rather than in the routine,
    // which lets FinishRevealAtOnce carry on from the next card if the routine is stopped midway.
    while (revealIndex < revealCount) {
        engine::Log::Debug("Entered this loop " + std::to_string(revealIndex) +
                           " me counter: " + std::to_string(revealCount));
        co_await engine::NextFrame();
        RevealNextCard();
    }
    EndReveal();
}

void PlayerAuctionController::StartRevealCount() {
    Team* team = UserTeam();
    // Without a team the count is 0, so the loop is skipped and the reveal goes straight to
    // EndReveal.
    revealCount = team ? static_cast<int>(team->playingXI.size()) : 0;
    engine::Log::Debug("CALLED AESTHETIC STUFF " + std::to_string(revealCount) +
                       " AND TS: " + NumberText(engine::Time::timeScale()));
}

void PlayerAuctionController::RevealNextCard() {
    Team* team = UserTeam();
    Overseer* user = OverseerManager::UserOverseer();
    // The index advances before the checks below. If the team is gone or its XI has shrunk since
    // the count was taken, the loops that call this still come to an end.
    const int index = revealIndex++;
    if (!team || !user || index >= static_cast<int>(team->playingXI.size()))
        return;
    Player* player = team->playingXI[static_cast<size_t>(index)];
    AddToPlayingXI(player);
    // Adds to the unfloored total, not to the fans on show. In the example of 1000 fans, counting
    // on from the floored 0 would end at 1100.
    revealFansRunning += player->playerFanFollowers.InternalNumber();
    SetFansFloored(user->fanFollowers, revealFansRunning);
    if (TopBarController* bar = TopBarController::Instance()) {
        bar->SetFansString(
            user->fanFollowers.GetFormattedStringLongForm(REVEAL_FANS_FONT_REDUCTION));
    }
    UpdatePlayingXICounter();
    engine::Log::Debug("CALLED AESTHETIC STUFF " + std::to_string(index) + " times");
}

// Both the routine and FinishRevealAtOnce end here. Clearing the flag keeps OnDisable from
// finishing the same reveal again, and the next button is judged only now that the list has been
// filled.
void PlayerAuctionController::EndReveal() {
    revealing = false;
    ToggleNextButton();
    if (TutorialMaster* tutorial = TutorialMaster::Instance())
        tutorial->ActivateTutorial();
}

void PlayerAuctionController::FinishRevealAtOnce() {
    // The routine must be stopped before the cards are revealed here, or it could resume later and
    // end the reveal a second time.
    StopCoroutine(revealRoutine);
    if (revealCount < 0)
        StartRevealCount();
    while (revealIndex < revealCount)
        RevealNextCard();
    EndReveal();
}

void PlayerAuctionController::OnDisable() {
    // Leaving the auction keeps the XI as the user left it.
    released.clear();
    // Since released is already empty, nothing is left to take back: the hook goes and the hold on
    // saves ends, even if the XI is short.
    if (auto* saves = SaveSystem::Instance()) {
        saves->beforeQuitSave.Remove(this);
        saves->EndHold();
    }
    // Hidden while counting (not torn down): finish now rather than leave the fans taken off.
    if (revealing && !gameObject()->IsPendingDestroy())
        FinishRevealAtOnce();
    // However it was left, the next opening is the season's own.
    fillingOnly = false;
    covered.clear();
    LiftNextButton(0);
}

void PlayerAuctionController::DisplayAvailableRoster(Overseer* overseer) {
    for (Player* player : overseer->assignedTeam->availableRoster)
        AddToAvailableRoster(player);
}

void PlayerAuctionController::DisplayPlayerTeamImage() {
    Team* team = UserTeam();
    if (PlayerTeamImage && team && teamSymbols) {
        PlayerTeamImage->sprite = teamSymbols->Flag(team->teamNationality);
    }
}

// The number comes from the team itself, not from the cards on show, so during the reveal it
// already gives the full size. Buying and releasing do not refresh it here; the caller does so
// afterwards.
void PlayerAuctionController::UpdatePlayingXICounter() {
    Team* team = UserTeam();
    if (!PlayingXICounterText || !team)
        return;
    PlayingXICounterText->text = std::to_string(team->playingXI.size());
    if (UIAnimationManager* animation = UIAnimationManager::Instance()) {
        animation->AnimationScalePreProcessor(
            PlayingXICounterText->transform(), COUNTER_PULSE_SECONDS,
            TextAnimationType::ButtonSingleClick, 1, COUNTER_PULSE_TO, false, false, 0);
    }
}

void PlayerAuctionController::AddToAvailableRoster(Player* player) {
    // The player is listed even when no card can be built, so the lists follow the team whether or
    // not the column and its template are set.
    teamAvailableRoster.push_back(player);
    if (!availableRosterPlayerCardPrefab || !availableRosterContent)
        return;
    PlayerAvailableRosterCard* card = availableRosterPlayerCardPrefab(availableRosterContent.Get());
    if (!card)
        return;
    FlipIn(*card->gameObject());
    card->gameObject()->SetName(CARD_NAME_PREFIX + player->playerName);
    card->DisplayPlayerData(player);
    // Only the available column keeps its cards in a list, because it is the one that can be
    // sorted.
    teamAvailableRosterCardsList.emplace_back(card);
}

void PlayerAuctionController::AddToPlayingXI(Player* player) {
    // ToggleNextButton and HoldSavesWhileShort go by the size of this list, so it must grow even
    // when there is no card to show.
    teamPlayingXI.push_back(player);
    if (!playingXIPlayerCardPrefab || !playingXIContent)
        return;
    PlayerPlayingXICard* card = playingXIPlayerCardPrefab(playingXIContent.Get());
    if (!card)
        return;
    FlipIn(*card->gameObject());
    card->gameObject()->SetName(CARD_NAME_PREFIX + player->playerName);
    card->DisplayPlayerData(player);
}

void PlayerAuctionController::FlipIn(engine::GameObject& card) {
    engine::Transform* transform = card.transform();
    transform->SetLocalScale(engine::Vec3::One());
    // The card starts turned edge-on, at 90 degrees about the x axis, and the tween lays it flat
    // in half a second.
    transform->SetLocalEulerAngles({CARD_FLIP_FROM_DEGREES, 0, 0});
    engine::Engine::Tweens().RotateX(transform, 0, CARD_FLIP_SECONDS);
}

void PlayerAuctionController::RemoveFromAvailableRoster(Player* player) {
    std::erase(teamAvailableRoster, player);
}

void PlayerAuctionController::RemoveFromPlayingXI(Player* player) {
    std::erase(teamPlayingXI, player);
}

bool PlayerAuctionController::CanBuyPlayer(const Player* player) const {
    UIOverseerEngine* club = UIOverseerEngine::Instance();
    return player && club && club->CanBuyPlayer(player);
}

bool PlayerAuctionController::BuyPlayer(Player* player) {
    UIOverseerEngine* club = UIOverseerEngine::Instance();
    // The club decides first, and a refusal returns before either list is touched. After a success
    // the lists are brought into line, and the button and the hold on saves come last because both
    // read the new size of the XI.
    if (!player || !club || !club->BuyPlayer(player))
        return false;
    RemoveFromAvailableRoster(player);
    AddToPlayingXI(player);
    ToggleNextButton();
    HoldSavesWhileShort();
    return true;
}

bool PlayerAuctionController::RemovePlayer(Player* player) {
    UIOverseerEngine* club = UIOverseerEngine::Instance();
    if (!player || !club || !club->RemovePlayer(player))
        return false;
    RemoveFromPlayingXI(player);
    AddToAvailableRoster(player);
    ToggleNextButton();
    // Recorded before HoldSavesWhileShort runs, since that method holds saves only when there is a
    // release on the list.
    released.push_back(player);
    HoldSavesWhileShort();
    return true;
}

void PlayerAuctionController::HoldSavesWhileShort() {
    SaveSystem* saves = SaveSystem::Instance();
    if (!saves)
        return;
    // A full XI settles every release, whoever filled the places. Going from eleven to ten holds
    // saves, and buying any player back to eleven clears the list and ends the hold. An XI that is
    // short without a release does not hold saves.
    if (static_cast<int>(teamPlayingXI.size()) >= Team::PLAYING_XI_LIMIT)
        released.clear();
    if (released.empty()) {
        saves->EndHold();
    } else {
        saves->HoldSaves();
    }
}

// A release refunds the price and a purchase pays it, so buying back is an exact undo.
void PlayerAuctionController::TakeBackReleases() {
    UIOverseerEngine* club = UIOverseerEngine::Instance();
    // Goes through the releases newest first, undoing the last one before the earlier ones. A
    // player the club refuses stays in the available roster.
    for (auto it = released.rbegin(); club && it != released.rend(); ++it) {
        if (club->BuyPlayer(*it)) {
            RemoveFromAvailableRoster(*it);
            AddToPlayingXI(*it);
        }
    }
    // The list is emptied and the hold ended whatever the purchases gave, so a refused one does
    // not keep saves held.
    released.clear();
    if (SaveSystem* saves = SaveSystem::Instance())
        saves->EndHold();
}

void PlayerAuctionController::ForgetAvailableRosterCard(const PlayerAvailableRosterCard* card) {
    // Entries whose card no longer exists are dropped along with the given one.
    std::erase_if(teamAvailableRosterCardsList,
                  [card](const CardRef& listed) { return !listed || listed.Get() == card; });
}

void PlayerAuctionController::ToggleNextButton() {
    if (!nextButton)
        return;
    // During the first-run reveal the list grows card by card, so the button cannot pass this test
    // before the XI is complete.
    nextButton->SetActive(static_cast<int>(teamPlayingXI.size()) == Team::PLAYING_XI_LIMIT);
}

void PlayerAuctionController::TogglePlayerAuctionCanvas(bool control) {
    gameObject()->SetActive(control);
}

// In place of the screens it is opened from, which NEXT opens again; the navigation bar stays,
// as the way back without buying, and NEXT stands clear above it.
void PlayerAuctionController::OpenToFill() {
    if (fillingOnly)
        return;
    fillingOnly = true;
    engine::GameObject* screens = gameObject()->parent();
    for (size_t i = 0; screens && i < screens->childCount(); ++i) {
        engine::GameObject* screen = screens->GetChild(i);
        // Only screens that were showing are noted, so going back does not open ones that were
        // already hidden.
        if (screen != gameObject() && screen->activeSelf()) {
            covered.emplace_back(screen);
            screen->SetActive(false);
        }
    }
    LiftNextButton(Theme::NAV_BAR_HEIGHT);
    TogglePlayerAuctionCanvas(true);
}

// The argument is the total height above the layout position, not a step. From 0, a lift of 100
// takes 100 off y, and a later call with 0 puts the same 100 back. Repeating a value moves
// nothing, which lets OnDisable call this with 0 every time.
void PlayerAuctionController::LiftNextButton(float by) {
    auto* rect = nextButton ? nextButton->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return;
    engine::Vec2 at = rect->anchoredPosition();
    // The layout's y runs down the screen.
    at.y -= by - nextLift;
    nextLift = by;
    rect->SetAnchoredPosition(at);
}

void PlayerAuctionController::SortCardsByLevel() {
    sortLevelNumericallyAscending = !sortLevelNumericallyAscending;
    SortCardsByLevel(sortLevelNumericallyAscending);
}

void PlayerAuctionController::SortCardsByName() {
    sortNameAlphabeticallyAscending = !sortNameAlphabeticallyAscending;
    SortCardsByName(sortNameAlphabeticallyAscending);
}

void PlayerAuctionController::SortCardsByCost() {
    sortCostNumericallyAscending = !sortCostNumericallyAscending;
    SortCardsByCost(sortCostNumericallyAscending);
}

// Sorts in the given direction without touching the stored one, so the next button press still
// flips from the last press.
void PlayerAuctionController::SortCardsByLevel(bool ascending) {
    ApplyCardOrder(
        SortedCards(teamAvailableRosterCardsList, ascending, &PlayerOrder::CompareLevel));
}

void PlayerAuctionController::SortCardsByName(bool ascending) {
    ApplyCardOrder(SortedCards(teamAvailableRosterCardsList, ascending, &PlayerOrder::CompareName));
}

void PlayerAuctionController::SortCardsByCost(bool ascending) {
    ApplyCardOrder(SortedCards(teamAvailableRosterCardsList, ascending, &PlayerOrder::CompareCost));
}

// Each card's place in the list becomes its place among its siblings, which is what reorders the
// column. The cards are used without a check because SortedCards has already dropped empty
// references.
void PlayerAuctionController::ApplyCardOrder(std::vector<CardRef> sorted) {
    teamAvailableRosterCardsList = std::move(sorted);
    for (size_t i = 0; i < teamAvailableRosterCardsList.size(); ++i) {
        teamAvailableRosterCardsList[i]->gameObject()->SetSiblingIndex(i);
    }
}

void PlayerAuctionController::TutorialNext() {
    if (fillingOnly) {
        // The covered screens are shown before the panel is hidden, because hiding it runs
        // OnDisable, which empties this list and resets fillingOnly.
        for (const engine::Ref<engine::GameObject>& screen : covered) {
            if (screen)
                screen->SetActive(true);
        }
        TogglePlayerAuctionCanvas(false);
        return;
    }
    // Done before looking for the scene manager, so the tutorial level is left behind even when
    // the match cannot be loaded.
    LeaveTutorialLevel(TUTORIAL_LEVEL_BEFORE_MATCH);
    auto* scenes = BrevaneUtils::System::ScenesManager::Instance();
    if (!scenes) {
        engine::Log::Warning("No scene manager: the practice match cannot be loaded.");
        return;
    }
    scenes->SceneLoaderAsync(BrevaneUtils::System::ScenesManager::TUTORIAL_SCENE);
}

// With no tutorial in the scene there is nothing to reveal the XI for.
bool PlayerAuctionController::IsFirstRun() const {
    const TutorialMaster* tutorial = TutorialMaster::Instance();
    return tutorial && tutorial->TutorialCompleted == 0;
}
