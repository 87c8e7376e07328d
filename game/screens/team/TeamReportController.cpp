// The team report's confidence and injury changes, and its cards.
#include "game/screens/team/TeamReportController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/screens/team/TeamReportElement.h"
#include "game/season/EventManager.h"
#include "game/season/TeamReportRules.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/UIAnimationManager.h"

#include <algorithm>
#include <cmath>

using engine::Log;
using Keys = PreferenceKeyStrings;

namespace {

// Turns the end of a match into lasting changes on the user's players and shows them as cards. The
// event manager's signal starts SetUpTeamReport, which builds one card per lineup player and then
// walks those cards to settle injury, confidence and write-back. Cards point at the in-match
// copies, which the rules change in place, so the confidence before the match is kept in
// CacheConfidenceDataList. AnimateKidsNow later uses that list to slide each bar from the old
// value to the new one, so it has to come after the set-up.
constexpr int PERFORMANCE_PER_STAR = 25;

Team* UserTeam() {
    Overseer* user = OverseerManager::UserOverseer();
    return user ? user->assignedTeam : nullptr;
}

std::string Coloured(const std::string& text, const char* colour) {
    return std::string("<color=") + colour + ">" + text + "</color>";
}

}  // namespace

void TeamReportController::OnEnable() {
    // An event manager on the same object wins over one found elsewhere in the scene. The result
    // is kept, so a later enabling subscribes to the same one that OnDisable removed itself from.
    if (!matchEnd)
        matchEnd = gameObject()->GetComponent<EventManager>();
    if (!matchEnd)
        matchEnd = engine::FindObjectOfType<EventManager>();
    if (matchEnd)
        matchEnd->teamReportDue.Add(this, [this] { SetUpTeamReport(); });
}

void TeamReportController::OnDisable() {
    if (matchEnd)
        matchEnd->teamReportDue.Remove(this);
}

void TeamReportController::SetUpTeamReport() {
    // The cards have to exist first, because the second step reaches the players only through
    // them.
    InitializeTeamReportElements();
    OnMatchOver_ManipulateConfidence();
}

std::vector<InGamePlayer*> TeamReportController::LineupInBattingOrder() {
    if (TeamLineupManager)
        return TeamLineupManager->InGamePlayerList;
    // The copies are made once and the vector is not grown afterwards, because the pointers handed
    // out below, which the cards keep as their data, would dangle if it reallocated.
    if (ownCopies.empty()) {
        if (Team* team = UserTeam()) {
            for (Player* player : team->playingXI)
                ownCopies.push_back(InGamePlayer::From(*player));
        }
    }
    std::vector<InGamePlayer*> players;
    for (InGamePlayer& copy : ownCopies)
        players.push_back(&copy);
    return players;
}

void TeamReportController::InitializeTeamReportElements() {
    if (!TeamReportElementPrefab || !ContentRef)
        return;
    int i = 0;
    for (InGamePlayer* each : LineupInBattingOrder()) {
        if (!each)
            continue;
        InGamePlayer& player = *each;
        TeamReportElement* card = TeamReportElementPrefab(ContentRef.Get());
        card->data = &player;
        if (card->PlayerNameText)
            card->PlayerNameText->text = player.Name;
        // The float division keeps the remainder for the rounding up: a performance of 50 gives 2
        // stars, and 51 gives 2.04 and so 3.
        if (card->StarRatingText)
            card->StarRatingText->text = std::to_string(static_cast<int>(
                std::ceil(player.Performance / static_cast<float>(PERFORMANCE_PER_STAR))));
        // At this point the level is the one the player already has, so only the icons change; the
        // match's own injuries follow in OnMatchOver_ManipulateInjuries.
        SetUpInjuries(*card, player.InjuryLevel);
        if (card->ConfidenceSlider) {
            card->ConfidenceSlider->SetMinValue(static_cast<float>(player.MinConfidenceRef));
            card->ConfidenceSlider->SetMaxValue(static_cast<float>(player.MaxConfidenceRef));
            card->ConfidenceSlider->SetValue(static_cast<float>(player.Confidence));
        }
        engine::Transform* t = card->transform();
        // Each card starts edge-on, turned 90 degrees about X, and swings flat. With the default
        // delay of 0.1 s the first card starts at once and the third after 0.2 s; skipped null
        // players take no slot. The tween ignores the time scale, so it also runs while game time
        // is stopped.
        t->SetLocalEulerAngles({90, 0, 0});
        engine::Engine::Tweens()
            .RotateX(t, 0, TeamReportElementsAnimationCompletionTime)
            .SetDelay(DelayBetweenTeamReportElementsAnimation * static_cast<float>(i++))
            .SetIgnoreTimeScale();
        cards.emplace_back(card);
    }
}

void TeamReportController::OnMatchOver_ManipulateConfidence() {
    // Starting from an empty list keeps old values of an earlier run out of the animation.
    CacheConfidenceDataList.clear();
    for (const engine::Ref<TeamReportElement>& ref : cards) {
        TeamReportElement* card = ref.Get();
        if (!card || !card->data)
            continue;
        // The injury is settled first, so the confidence rule and the label both receive the
        // player with the level after the match. The old confidence is stored before the rule
        // overwrites it, and the write-back comes last to carry both results.
        OnMatchOver_ManipulateInjuries(*card);
        CacheConfidenceDataList.push_back(card->data->Confidence);
        const ConfidenceVariance factor = TeamReportRules::ApplyMatchToConfidence(*card->data);
        ShowChange(*card, factor);
        WriteBackDataToPlayerOverseer(*card);
    }
    ShowContinueButtons();
}

void TeamReportController::ShowChange(TeamReportElement& card, ConfidenceVariance factor) {
    if (!card.ConfidenceChangeText)
        return;
    // An injury takes the place of the figure, even though the confidence change has already been
    // applied to the player.
    if (card.data->InjuryLevel != PlayerInjuryLevel::NoInjury) {
        card.ConfidenceChangeText->text = Coloured("Injured!", "red");
        if (card.BackDrop)
            card.BackDrop->sprite = card.InjuredBackDrop;
        return;
    }
    const int value = static_cast<int>(factor);
    // Only gains need a sign added, as negative numbers bring their own: 5 shows as a green +5, -5
    // as a red -5, and 0 as a red 0.
    card.ConfidenceChangeText->text = value > 0 ? Coloured("+" + std::to_string(value), "green")
                                                : Coloured(std::to_string(value), "red");
}

void TeamReportController::ShowContinueButtons() {
    // Both tutorials must be marked done. A key that was never stored reads as 0, so a new user
    // gets the tutorial's continue button and neither of the normal ones.
    const bool tutorialsDone =
        engine::PlayerPrefs::GetInt(Keys::TutorialCompletedKey, 0) == 1 &&
        engine::PlayerPrefs::GetInt(Keys::InGameTutorialCompletedKey, 0) == 1;
    if (ContinueButton)
        ContinueButton->SetActive(tutorialsDone);
    if (ContinueButton_ToMerchandiseAdvertiseCanvas)
        ContinueButton_ToMerchandiseAdvertiseCanvas->SetActive(tutorialsDone);
    if (ContinueButton_ForTutorial)
        ContinueButton_ForTutorial->SetActive(!tutorialsDone);
}

void TeamReportController::OnMatchOver_ManipulateInjuries(TeamReportElement& kid) {
    if (kid.data)
        SetUpInjuries(kid, TeamReportRules::InjuryAfterMatch(*kid.data));
}

// Stores the level on the player as well as showing it, so a call is more than a redraw. The icons
// add up: level 2 lights the first two and switches the third off.
void TeamReportController::SetUpInjuries(TeamReportElement& TRE, PlayerInjuryLevel PIL) {
    if (TRE.data)
        TRE.data->InjuryLevel = PIL;
    const int level = static_cast<int>(PIL);
    if (TRE.levelOneInjury)
        TRE.levelOneInjury->SetActive(level > 0);
    if (TRE.levelTwoInjury)
        TRE.levelTwoInjury->SetActive(level > 1);
    if (TRE.levelThreeInjury)
        TRE.levelThreeInjury->SetActive(level > 2);
}

int TeamReportController::ManipulatePlayerCurrentConfidenceUsingConfidenceVariance(
    InGamePlayer& IGP, ConfidenceVariance factor) {
    return TeamReportRules::ApplyConfidenceChange(IGP, factor);
}

void TeamReportController::WriteBackDataToPlayerOverseer(const TeamReportElement& TRE) {
    Team* team = UserTeam();
    if (!team || !TRE.data)
        return;
    const std::string& name = TRE.data->Name;
    // The outcome only chooses the log text; a player that could not be written back does not stop
    // the remaining cards.
    Log::Debug(
        (TeamReportRules::WriteBack(*TRE.data, *team) ? "Wrote data for " : "Player is missing ") +
        name);
}

void TeamReportController::AnimateKidsNow() {
    StartCoroutine(AnimateCards());
}

engine::Routine TeamReportController::AnimateCards() {
    // With the default delay and eleven players this waits 1.1 s, counted from AnimateKidsNow and
    // not from the creation of the cards.
    co_await engine::WaitForSeconds(DelayBetweenTeamReportElementsAnimation *
                                    static_cast<float>(Team::PLAYING_XI_LIMIT));
    for (size_t k = 0; k < cards.size(); ++k) {
        if (TeamReportElement* card = cards[k].Get())
            AnimateCard(*card, k < CacheConfidenceDataList.size() ? CacheConfidenceDataList[k]
                                                                  : card->data->Confidence);
    }
}

// The text jumps to the final value at once, while the bar takes SLIDER_SECONDS to travel there
// from the old confidence.
void TeamReportController::AnimateCard(TeamReportElement& card, int from) {
    if (!card.data)
        return;
    if (card.ConfidenceSliderValText)
        card.ConfidenceSliderValText->text = std::to_string(card.data->Confidence) + "/" +
                                             std::to_string(card.data->MaxConfidenceRef);
    if (card.ConfidenceSlider) {
        // The tween's callback runs after this method has returned, so it holds its own Ref, not
        // the card, and checks it on each step in case the slider has gone.
        engine::Ref<engine::Slider> slider = card.ConfidenceSlider;
        engine::Engine::Tweens().Value(slider.Get(), static_cast<float>(from),
                                       static_cast<float>(card.data->Confidence), SLIDER_SECONDS,
                                       [slider](float v) {
                                           if (slider)
                                               slider->SetValue(v);
                                       });
    }
    UIAnimationManager* animations = UIAnimationManager::Instance();
    if (animations && card.ConfidenceChangeText)
        animations->AnimationScalePreProcessor(card.ConfidenceChangeText->transform(),
                                               CHANGE_POP_SECONDS, TextAnimationType::ScaleUp,
                                               CHANGE_POP_FROM, 1, false, true, 0);
}
