/*
 * Runs the batting lineup window of a match: it copies the user's playing XI into match players,
 * shows them on reorderable cards, and turns the card order into the batting order. OnStartSetUp
 * builds cards and players, and the two are then paired by index. When the user continues or a
 * wicket falls, UpdateTeamLineup reads the cards back, picks the batting pair by status and
 * refills the cards. After a wicket a countdown can continue by itself until a tap stops it. The
 * boost and treatment panels share one cached card, which their buttons act on and closing clears.
 */
#include "game/screens/team/TeamLineupManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/tutorials/TutorialMaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Shared by the opening count-up of the cards and the boost animation.
constexpr float COUNT_UP_SECONDS = 1;
constexpr float FLIP_SECONDS = 0.5f;
// Delay added per card, so they turn one after another: the card at index 3 starts at 0.3 s and
// lies flat at 0.8 s.
constexpr float FLIP_STAGGER = 0.1f;

// The pop of the window and its panels, on real time so a paused match still shows it.
void ScaleIn(engine::GameObject* object) {
    const float from = TeamLineupManager::SCALE_IN_FROM;
    // A shrink may still be running on this object; without the cancel two tweens would pull its
    // scale in opposite directions.
    engine::Engine::Tweens().Cancel(object->transform());
    object->transform()->SetLocalScale({from, from, 1});
    engine::Engine::Tweens()
        .Scale(object->transform(), {1, 1, 1}, TeamLineupManager::PANEL_SCALE_SECONDS)
        .SetIgnoreTimeScale();
}

// Asks for the object's own flag, not its parents', and treats a missing object as hidden.
bool IsShowing(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The rows are reused for other players after a wicket: the keyboard's focus goes with the player.
void FocusFollows(TeamLineupElement& card, const InGamePlayer& player) {
    // The player's address serves as identity. It holds as long as the match copy lives, since
    // each copy is allocated on its own and does not move when the list is reordered.
    const auto subject = reinterpret_cast<std::uintptr_t>(&player);
    for (engine::Button* button : {card.ConfidenceBoostButton.Get(), card.TreatInjuryButton.Get(),
                                   card.TogglePlayerBattingStratergyButton.Get()}) {
        if (button)
            button->focusSubject = subject;
    }
}

void SetInteractable(engine::Button* button, bool on) {
    if (button)
        button->SetInteractable(on);
}

}  // namespace

std::string TeamLineupManager::ConfidenceText(int value, int max) {
    return std::to_string(value) + "/" + std::to_string(max);
}

// Waiting players (OffField) fall to the default and read "To bat".
const char* TeamLineupManager::StatusWord(PlayerBattingStatus status) {
    switch (status) {
        case PlayerBattingStatus::Out:
            return "Out";
        case PlayerBattingStatus::OffStrike:
            return "Off strike";
        case PlayerBattingStatus::OnStrike:
            return "On strike";
        default:
            return "To bat";
    }
}

// The default stands for LevelThree, the worst level.
const char* TeamLineupManager::InjuryWord(PlayerInjuryLevel level) {
    switch (level) {
        case PlayerInjuryLevel::NoInjury:
            return "Fit";
        case PlayerInjuryLevel::LevelOne:
            return "Sore";
        case PlayerInjuryLevel::LevelTwo:
            return "Injured";
        default:
            return "Badly injured";
    }
}

const char* TeamLineupManager::StrategyWord(PlayerBattingStratergy strategy) {
    return strategy == PlayerBattingStratergy::Aggressive ? "RISK" : "SAFE";
}

void TeamLineupManager::OnEnable() {
    engine::Ref<TeamLineupManager> self(this);
    engine::UiSystem::Instance().pointerEvents.Add(this, [self](const engine::PointerEvent& e) {
        // A mere pointer move does not count as the user stepping in; other pointer events, such
        // as a press, stop the automatic continue.
        if (self && self->countingDown && e.type != engine::PointerEventType::Move)
            self->StopCountdown();
    });
}

void TeamLineupManager::OnDisable() {
    engine::UiSystem::Instance().pointerEvents.Remove(this);
}

// A window that is still shrinking counts as closed, although its object stays active until the
// shrink ends.
bool TeamLineupManager::IsOpen() const {
    return TeamLineUpHolder && TeamLineUpHolder->activeInHierarchy() && !closing;
}

// Searches from the top of the batting order, so with several waiting players the highest one is
// found. The status changes below rely on this to follow the user's order. Returns null when
// nobody has the status.
InGamePlayer* TeamLineupManager::FindPlayer(PlayerBattingStatus status) {
    for (InGamePlayer* p : InGamePlayerList) {
        if (p->playerBattingStatus == status)
            return p;
    }
    return nullptr;
}

// The order matters: the cards and the players must both exist before SetTeamLineupElements pairs
// them by index.
void TeamLineupManager::OnStartSetUp() {
    ToggleTeamLineupWindow(true);
    SetupDictionaries();
    SetUpReorderableList();
    SetUpInGamePlayers();
    SetTeamLineupElements(true);
}

void TeamLineupManager::SetupDictionaries() {
    PlayerInjuryLevelToConfidenceVariance = {{PlayerInjuryLevel::NoInjury, 0},
                                             {PlayerInjuryLevel::LevelOne, -10},
                                             {PlayerInjuryLevel::LevelTwo, -20},
                                             {PlayerInjuryLevel::LevelThree, -30}};
}

void TeamLineupManager::SetUpReorderableList() {
    if (!ReorderableList || !TeamLineupElementPrefab)
        return;
    ReorderableList->Refresh();
    ListOfElementsInReorderableList.clear();
    for (int i = 0; i < PLAYING_XI; ++i) {
        TeamLineupElement* card = TeamLineupElementPrefab(i);
        if (!card)
            continue;
        engine::Ref<TeamLineupManager> self(this);
        engine::Ref<TeamLineupElement> ref(card);
        // The listeners hold Refs to the manager and the card and check both, so a tap arriving
        // after either is gone does nothing.
        if (card->ConfidenceBoostButton)
            card->ConfidenceBoostButton->onClick.AddListener(this, [self, ref] {
                if (self && ref)
                    self->OpenBoostConfidencePanel(ref.Get());
            });
        if (card->TreatInjuryButton)
            card->TreatInjuryButton->onClick.AddListener(this, [self, ref] {
                if (self && ref)
                    self->OpenTreatInjuryPanel(ref.Get());
            });
        if (card->TogglePlayerBattingStratergyButton)
            card->TogglePlayerBattingStratergyButton->onClick.AddListener(this, [self, ref] {
                if (self && ref)
                    self->TogglePlayerBattingStratergy(ref.Get());
            });
    }
    // Read only after the loop, when the cards have been made, so the stored order matches the
    // list on screen.
    for (engine::GameObject* element : ReorderableList->Elements())
        ListOfElementsInReorderableList.emplace_back(element);
}

// The copies vector owns the match players, while InGamePlayerList holds plain pointers to them in
// batting order. Clearing copies frees the earlier players, so pointers from a previous set-up end
// here. Without a user team the list stays empty and the cards are hidden.
void TeamLineupManager::SetUpInGamePlayers() {
    copies.clear();
    InGamePlayerList.clear();
    Overseer* user = OverseerManager::UserOverseer();
    Team* team = user ? user->assignedTeam : nullptr;
    if (!team)
        return;
    for (Player* player : team->playingXI) {
        if (!player)
            continue;
        copies.push_back(std::make_unique<InGamePlayer>(InGamePlayer::From(*player)));
        InGamePlayerList.push_back(copies.back().get());
    }
    // Comes before the pair is marked and confidence is set, so that both steps work on the
    // remembered state.
    if (memory)
        memory->Apply(InGamePlayerList);
    // The first two slots open the batting; a list of one gets a striker and no partner.
    if (InGamePlayerList.size() > 0)
        InGamePlayerList[0]->playerBattingStatus = PlayerBattingStatus::OnStrike;
    if (InGamePlayerList.size() > 1)
        InGamePlayerList[1]->playerBattingStatus = PlayerBattingStatus::OffStrike;
    for (InGamePlayer* p : InGamePlayerList)
        SetUpConfidence(*p);
}

// Caps confidence at the player's maximum: 120 of 100 becomes 100. Until the in-game tutorial is
// completed, the player starts at full confidence instead.
void TeamLineupManager::SetUpConfidence(InGamePlayer& player) {
    if (player.Confidence > player.MaxConfidenceRef) {
        player.Confidence = player.MaxConfidenceRef;
        return;
    }
    TutorialMaster* tutorial = TutorialMaster::Instance();
    if (tutorial && tutorial->InGameTutorialCompleted == 0)
        player.Confidence = player.MaxConfidenceRef;
}

// Gives the card at index i the player at index i and hides the cards left over. With
// playCardAnimation the sliders count up and the cards flip in; without it the values show at
// once.
void TeamLineupManager::SetTeamLineupElements(bool playCardAnimation) {
    for (size_t i = 0; i < ListOfElementsInReorderableList.size(); ++i) {
        engine::GameObject* element = ListOfElementsInReorderableList[i].Get();
        TeamLineupElement* card = element ? element->GetComponent<TeamLineupElement>() : nullptr;
        if (!card)
            continue;
        bool hasPlayer = i < InGamePlayerList.size();
        element->SetActive(hasPlayer);
        if (!hasPlayer)
            continue;
        InGamePlayer& p = *InGamePlayerList[i];
        if (card->PlayerNameText)
            card->PlayerNameText->text = p.Name;
        // One star for each 25 points begun: 60 / 25 is 2.4 and shows 3, while 50 shows 2 and 0
        // shows 0. The float divisor keeps the fraction that the rounding up needs.
        if (card->StarRatingText)
            card->StarRatingText->text =
                std::to_string(static_cast<int>(std::ceil(p.Performance / 25.0f)));
        if (card->BackDrop)
            card->BackDrop->sprite = p.playerBattingStatus == PlayerBattingStatus::Out
                                         ? card->OutBackdrop
                                         : card->DefaultBackdrop;
        // Must precede the helpers below. SetUpInjuries writes the level through card.data, so
        // with the old pointer it would change the previous player of this row.
        card->data = &p;
        FocusFollows(*card, p);
        if (card->PlayerStatusText)
            card->PlayerStatusText->text = StatusWord(p.playerBattingStatus);
        SetUpInjuries(*card, p.InjuryLevel);
        ShowStrategy(*card);
        if (card->ConfidenceSlider) {
            card->ConfidenceSlider->SetMaxValue(static_cast<float>(p.MaxConfidenceRef));
            card->ConfidenceSlider->SetMinValue(0);
            // With the animation on, the slider is left to CountUp, which fills it from zero.
            if (!playCardAnimation)
                card->ConfidenceSlider->SetValueWithoutNotify(static_cast<float>(p.Confidence));
        }
        if (card->ConfidenceSliderValText)
            card->ConfidenceSliderValText->text = ConfidenceText(p.Confidence, p.MaxConfidenceRef);
        ShowActions(*card);
        if (playCardAnimation) {
            StartCoroutine(CountUp(card, p.Confidence));
            StartCoroutine(FlipIn(element, static_cast<float>(i) * FLIP_STAGGER));
        }
    }
}

// Fills the slider on unscaled time, so a paused match does not hold it. For a target of 80 it
// stands at 20 after a quarter of a second. The clamp keeps a long last frame from overshooting.
engine::Routine TeamLineupManager::CountUp(engine::Ref<TeamLineupElement> card, int to) {
    float elapsed = 0;
    while (elapsed < COUNT_UP_SECONDS && card) {
        elapsed += engine::Time::unscaledDeltaTime();
        if (card->ConfidenceSlider)
            card->ConfidenceSlider->SetValueWithoutNotify(engine::Lerp(
                0, static_cast<float>(to), engine::Clamp01(elapsed / COUNT_UP_SECONDS)));
        co_await engine::NextFrame();
    }
    if (card && card->data) {
        card->data->Confidence = to;
        if (card->ConfidenceSlider)
            card->ConfidenceSlider->SetValueWithoutNotify(static_cast<float>(to));
    }
}

engine::Routine TeamLineupManager::FlipIn(engine::Ref<engine::GameObject> card, float delay) {
    if (!card)
        co_return;
    // Turned edge-on at once, before the delay, so a card waiting for its turn is not seen flat
    // first. The routine ends here, and the tween carries on alone.
    card->transform()->SetLocalEulerAngles({90, 0, 0});
    engine::Engine::Tweens()
        .RotateX(card->transform(), 0, FLIP_SECONDS)
        .SetDelay(delay)
        .SetIgnoreTimeScale();
}

// The shrink of a closing window or panel, on real time; the object hides at its end.
void TeamLineupManager::ScaleOut(engine::GameObject* object, std::function<void()> hidden) {
    // The pop may be stopped halfway, so the scale is put back to full and the shrink starts from
    // a known size.
    engine::Engine::Tweens().Cancel(object->transform());
    object->transform()->SetLocalScale({1, 1, 1});
    engine::Engine::Tweens()
        .Scale(object->transform(), {SCALE_OUT_TO, SCALE_OUT_TO, 1}, PANEL_SCALE_SECONDS)
        .SetIgnoreTimeScale()
        .OnComplete(std::move(hidden));
}

// Shows a panel at once but hides it only after its shrink. Hiding a panel that is already hidden
// does nothing.
void TeamLineupManager::ShowPanel(engine::GameObject* panel, bool show) {
    if (!panel)
        return;
    if (show) {
        // Activated before ShowBlocker, which looks at the panels' active flags.
        panel->SetActive(true);
        ScaleIn(panel);
        ShowBlocker();
        return;
    }
    if (!panel->activeSelf())
        return;
    engine::Ref<TeamLineupManager> self(this);
    engine::Ref<engine::GameObject> ref(panel);
    ScaleOut(panel, [self, ref] {
        if (ref)
            ref->SetActive(false);
        // Refreshed only after the panel is off, so the blocker stays up during the shrink, and
        // stays on if the other panel is still showing.
        if (self)
            self->ShowBlocker();
    });
}

void TeamLineupManager::ShowBlocker() {
    if (PanelBlocker)
        PanelBlocker->SetActive(IsShowing(BoostConfidencePanel) || IsShowing(TreatInjuryPanel));
}

// Opening is safe to repeat: a window already open stays as it is, without a new pop or scroll.
// Closing also ends a running countdown.
void TeamLineupManager::ToggleTeamLineupWindow(bool val) {
    if (!val) {
        StopCountdown();
        CloseWindow();
        return;
    }
    if (!TeamLineUpHolder)
        return;
    // Worked out before closing is reset, so a window caught in mid-shrink counts as opening and
    // pops back to full size.
    bool opening = !TeamLineUpHolder->activeSelf() || closing;
    closing = false;
    // Undoes the block that CloseWindow sets; without it a reopened window would take no taps.
    if (WindowGroup)
        WindowGroup->blocksRaycasts = true;
    TeamLineUpHolder->SetActive(true);
    if (!opening)
        return;
    if (WindowBody)
        ScaleIn(WindowBody.Get());
    // The batting pair is at the top of the list: it opens there.
    if (ReorderableList && ReorderableList->dropArea)
        if (auto* scroll = ReorderableList->dropArea->GetComponent<engine::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(0);
}

// The window shrinks away while the match goes on under it, taking no taps.
void TeamLineupManager::CloseWindow() {
    // The closing check keeps a second call from restarting the shrink.
    if (!TeamLineUpHolder || !TeamLineUpHolder->activeSelf() || closing)
        return;
    // With no body to shrink, the window hides at once.
    if (!WindowBody) {
        TeamLineUpHolder->SetActive(false);
        return;
    }
    // Raised before the tween starts, so IsOpen is false from this moment.
    closing = true;
    if (WindowGroup)
        WindowGroup->blocksRaycasts = false;
    engine::Ref<TeamLineupManager> self(this);
    ScaleOut(WindowBody.Get(), [self] {
        // If the window was reopened during the shrink, closing is already false and the window
        // must stay on.
        if (!self || !self->closing)
            return;
        self->closing = false;
        if (self->TeamLineUpHolder)
            self->TeamLineUpHolder->SetActive(false);
    });
}

// Takes the order from the screen, where the user may have dragged cards, and replaces the stored
// one. UpdateInGamePlayerList depends on it having run first.
void TeamLineupManager::GetUpdatedList() {
    ListOfElementsInReorderableList.clear();
    if (!ReorderableList)
        return;
    for (engine::GameObject* element : ReorderableList->Elements())
        ListOfElementsInReorderableList.emplace_back(element);
    GetRidOfFakeELEMENT();
}

void TeamLineupManager::GetRidOfFakeELEMENT() {
    for (auto it = ListOfElementsInReorderableList.begin();
         it != ListOfElementsInReorderableList.end(); ++it) {
        engine::GameObject* element = it->Get();
        std::string name = element ? element->name() : std::string();
        if (name == engine::ReorderableList::PLACEHOLDER_NAME) {
            engine::Log::Debug("removing: " + name);
            // Erasing invalidates the iterator, so the function returns straight away; at most one
            // placeholder is removed per call.
            ListOfElementsInReorderableList.erase(it);
            return;
        }
        engine::Log::Debug("keeping: " + name);
    }
}

// Carries the card order over to the players through each card's data pointer. It runs before
// statuses change, because FindPlayer picks by this order.
void TeamLineupManager::UpdateInGamePlayerList() {
    std::vector<InGamePlayer*> ordered;
    for (const auto& ref : ListOfElementsInReorderableList) {
        TeamLineupElement* card = ref ? ref->GetComponent<TeamLineupElement>() : nullptr;
        if (card && card->data)
            ordered.push_back(card->data);
    }
    // Only a full reading of the cards replaces the order; a card without a player changes none.
    if (ordered.size() == InGamePlayerList.size())
        InGamePlayerList = ordered;
}

// Reads the order straight from the screen and leaves both stored lists untouched, so Continue can
// take it before the update rearranges anything.
std::vector<InGamePlayer*> TeamLineupManager::CardOrder() const {
    std::vector<InGamePlayer*> ordered;
    if (!ReorderableList)
        return ordered;
    for (engine::GameObject* element : ReorderableList->Elements()) {
        auto* card = element->GetComponent<TeamLineupElement>();
        if (card && card->data)
            ordered.push_back(card->data);
    }
    return ordered;
}

// Matches by address, not by name, so it finds only the card filled with this very match copy.
// Null if no card holds the player.
TeamLineupElement* TeamLineupManager::CardOf(const InGamePlayer& player) const {
    for (const auto& ref : ListOfElementsInReorderableList) {
        TeamLineupElement* card = ref ? ref->GetComponent<TeamLineupElement>() : nullptr;
        if (card && card->data == &player)
            return card;
    }
    return nullptr;
}

void TeamLineupManager::SetStatusLabel(const InGamePlayer& player) {
    TeamLineupElement* card = CardOf(player);
    if (card && card->PlayerStatusText)
        card->PlayerStatusText->text = StatusWord(player.playerBattingStatus);
}

// Sends the first player with this status back to the waiting ones. If nobody has it, nothing
// changes.
void TeamLineupManager::BenchThePlayer(PlayerBattingStatus status) {
    if (InGamePlayer* p = FindPlayer(status)) {
        p->playerBattingStatus = PlayerBattingStatus::OffField;
        SetStatusLabel(*p);
    }
}

// The new status comes first, the one searched for second: SetPlayer(OnStrike, OffField) puts the
// highest waiting player on strike.
void TeamLineupManager::SetPlayer(PlayerBattingStatus pbs, PlayerBattingStatus replacable) {
    if (InGamePlayer* p = FindPlayer(replacable)) {
        p->playerBattingStatus = pbs;
        SetStatusLabel(*p);
    }
}

// Swaps two players and leaves the rest in their slots: moving C to slot 0 of A, B, C gives C, B,
// A. A player already in place, or a slot outside the list, changes nothing.
void TeamLineupManager::SwitchPlaces(PlayerBattingStatus pbs, int location) {
    if (location < 0 || location >= static_cast<int>(InGamePlayerList.size()))
        return;
    for (size_t i = 0; i < InGamePlayerList.size(); ++i) {
        if (InGamePlayerList[i]->playerBattingStatus == pbs &&
            InGamePlayerList[i] != InGamePlayerList[location]) {
            std::swap(InGamePlayerList[location], InGamePlayerList[i]);
            return;
        }
    }
}

// Re-forms the pair after a wicket. With A out, B off strike, then C and D waiting, C takes the
// strike and swaps with A, giving C, B, A, D.
void TeamLineupManager::AfterOut() {
    if (FindPlayer(PlayerBattingStatus::OffField)) {
        // Matters when Continue runs this again: the batsman just sent in goes back among the
        // waiting, so the user can choose another. If D was dragged above C, D is now found first
        // and takes the strike.
        BenchThePlayer(PlayerBattingStatus::OnStrike);
        SetPlayer(PlayerBattingStatus::OnStrike, PlayerBattingStatus::OffField);
        SwitchPlaces(PlayerBattingStatus::OnStrike, 0);
        SwitchPlaces(PlayerBattingStatus::OffStrike, 1);
    } else if (FindPlayer(PlayerBattingStatus::OnStrike)) {
        if (FindPlayer(PlayerBattingStatus::OffStrike)) {
            engine::Log::Warning("why did I end up here");
            return;
        }
        SetPlayer(PlayerBattingStatus::OffStrike, PlayerBattingStatus::OnStrike);
        SwitchPlaces(PlayerBattingStatus::OnStrike, 0);
    } else {
        // Reached with nobody waiting and nobody on strike, even if an off-strike batsman remains.
        // Listeners hear of it before the window starts to close.
        engine::Log::Debug("All wickets lost");
        nobodyLeft.Invoke();
        ToggleTeamLineupWindow(false);
    }
}

// Reads the cards, remakes the pair and refills the cards. Before a wicket both batting places are
// chosen anew from the top of the list; after one, AfterOut decides.
void TeamLineupManager::UpdateTeamLineup() {
    GetUpdatedList();
    UpdateInGamePlayerList();
    if (!BlockOffStrikePlayer_B) {
        // Both are benched before either place is filled, so the order alone decides. With D
        // dragged above the pair A and B, D goes on strike and A off strike; B waits.
        BenchThePlayer(PlayerBattingStatus::OnStrike);
        BenchThePlayer(PlayerBattingStatus::OffStrike);
        SetPlayer(PlayerBattingStatus::OnStrike, PlayerBattingStatus::OffField);
        SetPlayer(PlayerBattingStatus::OffStrike, PlayerBattingStatus::OffField);
    } else {
        AfterOut();
        // AfterOut may have closed the window because the innings is over; going on would open it
        // again.
        if (!FindPlayer(PlayerBattingStatus::OnStrike) &&
            !FindPlayer(PlayerBattingStatus::OffField))
            return;
    }
    ToggleTeamLineupWindow(true);
    // No animation here: the cards already stand on screen and only their contents change.
    SetTeamLineupElements(false);
}

// Confirms the lineup, whether from the user or the countdown. Listeners of batsmenReady run while
// the window is still open; closed fires once the closing has begun, without waiting for the
// shrink to end.
void TeamLineupManager::Continue() {
    // After a wicket the order on the cards is the user's only before the pair is re-made.
    if (memory && BlockOffStrikePlayer_B)
        memory->RememberWaiting(CardOrder());
    UpdateTeamLineup();
    // Before a wicket the order is saved after the update, once the user's dragging has reached
    // InGamePlayerList.
    if (memory && !BlockOffStrikePlayer_B)
        memory->Remember(InGamePlayerList);
    batsmenReady.Invoke();
    if (RandomMoveThroughSceneCamera)
        RandomMoveThroughSceneCamera->SetActive(false);
    ToggleTeamLineupWindow(false);
    closed.Invoke();
}

// Zero-based place in the batting order, or -1 for a player not in the list. Compares addresses,
// so a different copy of the same player is not found.
int TeamLineupManager::SlotOf(const InGamePlayer& player) const {
    auto at = std::find(InGamePlayerList.begin(), InGamePlayerList.end(), &player);
    return at == InGamePlayerList.end() ? -1 : static_cast<int>(at - InGamePlayerList.begin());
}

void TeamLineupManager::SendInNextBatsman() {
    // Set before the update so that it takes the after-wicket path; Continue reads the same flag
    // to decide what to remember.
    BlockOffStrikePlayer_B = true;
    UpdateTeamLineup();
    // The update may have closed the window when nobody was left, and then there is nothing to
    // count down to.
    if (autoContinue && IsOpen())
        StartCountdown();
}

void TeamLineupManager::StartCountdown() {
    // Ends an earlier countdown first, so that two never run together and continue twice.
    StopCountdown();
    countingDown = true;
    countdown = StartCoroutine(Countdown());
}

void TeamLineupManager::StopCountdown() {
    // The handle is used only while the routine is running; the text is hidden in either case.
    if (countingDown)
        StopCoroutine(countdown);
    countingDown = false;
    if (CountdownText)
        CountdownText->gameObject()->SetActive(false);
}

engine::Routine TeamLineupManager::Countdown() {
    if (CountdownText)
        CountdownText->gameObject()->SetActive(true);
    // Shows each number for one real second, down to 1, so a paused match does not stop it.
    for (int left = AUTO_CONTINUE_SECONDS; left > 0; --left) {
        if (CountdownText)
            CountdownText->text = "Continuing in " + std::to_string(left) + "\u2026";
        co_await engine::WaitForSecondsRealtime(1);
    }
    // Lowered before Continue, which closes the window and so calls StopCountdown; with the flag
    // still up, the routine would be asked to stop itself while running.
    countingDown = false;
    if (CountdownText)
        CountdownText->gameObject()->SetActive(false);
    Continue();
}

void TeamLineupManager::OpenBoostConfidencePanel(TeamLineupElement* card) {
    // The boost button passes only an amount, so the card has to be remembered here.
    cacheTeamLineupElement = card;
    SetUpBoostConfidencePanel();
}

void TeamLineupManager::SetUpBoostConfidencePanel() {
    TeamLineupElement* card = cacheTeamLineupElement.Get();
    if (!card || !card->data)
        return;
    if (BoostConfidencePanel_ConfidenceSlider) {
        BoostConfidencePanel_ConfidenceSlider->SetMinValue(0);
        BoostConfidencePanel_ConfidenceSlider->SetMaxValue(
            static_cast<float>(card->data->MaxConfidenceRef));
        BoostConfidencePanel_ConfidenceSlider->SetValueWithoutNotify(
            static_cast<float>(card->data->Confidence));
    }
    if (BoostConfidencePanel_ConfidenceCurrentAndMaxText)
        BoostConfidencePanel_ConfidenceCurrentAndMaxText->text =
            ConfidenceText(card->data->Confidence, card->data->MaxConfidenceRef);
    ShowPanel(BoostConfidencePanel.Get(), true);
}

// Raises the cached card's player by boostVal. From 70 of 100, a boost of 20 animates to 90, and
// the new value is stored at the end of the animation.
void TeamLineupManager::BoostConfidenceButton(int boostVal) {
    engine::Log::Debug("changing value");
    TeamLineupElement* card = cacheTeamLineupElement.Get();
    if (!card || !card->data)
        return;
    InGamePlayer& p = *card->data;
    int target = p.Confidence + boostVal;
    int from = p.Confidence;
    // Past the maximum there is nothing to animate: 90 + 20 of 100 is stored as 100 at once, and
    // both ends of the animation are 100.
    if (target > p.MaxConfidenceRef) {
        p.Confidence = p.MaxConfidenceRef;
        from = target = p.MaxConfidenceRef;
    }
    StartCoroutine(BoostAnimation(card, from, target));
}

// Keeps its own Ref to the card instead of using the cached one, so closing the panel midway,
// which clears the cache, does not lose the boost.
engine::Routine TeamLineupManager::BoostAnimation(engine::Ref<TeamLineupElement> card, int from,
                                                  int to) {
    float elapsed = 0;
    while (elapsed < COUNT_UP_SECONDS && card && card->data) {
        elapsed += engine::Time::unscaledDeltaTime();
        float value = engine::Lerp(static_cast<float>(from), static_cast<float>(to),
                                   engine::Clamp01(elapsed / COUNT_UP_SECONDS));
        if (BoostConfidencePanel_ConfidenceSlider)
            BoostConfidencePanel_ConfidenceSlider->SetValueWithoutNotify(value);
        if (BoostConfidencePanel_ConfidenceCurrentAndMaxText)
            BoostConfidencePanel_ConfidenceCurrentAndMaxText->text =
                ConfidenceText(card->data->Confidence, card->data->MaxConfidenceRef);
        co_await engine::NextFrame();
    }
    // If the card went away during the animation, the boost is not written.
    if (!card || !card->data)
        co_return;
    card->data->Confidence = to;
    std::string text = ConfidenceText(to, card->data->MaxConfidenceRef);
    if (BoostConfidencePanel_ConfidenceSlider)
        BoostConfidencePanel_ConfidenceSlider->SetValueWithoutNotify(static_cast<float>(to));
    if (card->ConfidenceSlider)
        card->ConfidenceSlider->SetValueWithoutNotify(static_cast<float>(to));
    if (BoostConfidencePanel_ConfidenceCurrentAndMaxText)
        BoostConfidencePanel_ConfidenceCurrentAndMaxText->text = text;
    if (card->ConfidenceSliderValText)
        card->ConfidenceSliderValText->text = text;
    // The new value may have reached the maximum, in which case the boost button has to be dimmed.
    ShowActions(*card);
}

// Clearing the cached card makes later presses of the boost button do nothing until a card is
// opened again.
void TeamLineupManager::CloseBoostConfidencePanel() {
    ShowPanel(BoostConfidencePanel.Get(), false);
    cacheTeamLineupElement.Reset();
}

void TeamLineupManager::OpenTreatInjuryPanel(TeamLineupElement* card) {
    cacheTeamLineupElement = card;
    // A fit player has nothing to treat, so no panel opens. A player at LevelOne is asked "Treat
    // Current Injury: Sore ?".
    if (!card || !card->data || card->data->InjuryLevel == PlayerInjuryLevel::NoInjury)
        return;
    if (TreatInjuryPanel_InjuryLevelText)
        TreatInjuryPanel_InjuryLevelText->text =
            std::string("Treat Current Injury: ") + InjuryWord(card->data->InjuryLevel) + " ?";
    ShowPanel(TreatInjuryPanel.Get(), true);
}

void TeamLineupManager::TreatInjuryButton() {
    TeamLineupElement* card = cacheTeamLineupElement.Get();
    if (card && card->data) {
        // Heals the match copy that the card points to. The buttons are then refreshed, so the
        // treat button dims.
        card->data->InjuryLevel = PlayerInjuryLevel::NoInjury;
        if (card->InjuryLevelText)
            card->InjuryLevelText->text = InjuryWord(PlayerInjuryLevel::NoInjury);
        ShowActions(*card);
    }
    // Comes last because it clears the cached card; the panel closes even if there was no card to
    // treat.
    CloseTreatInjuryPanel();
}

void TeamLineupManager::CloseTreatInjuryPanel() {
    ShowPanel(TreatInjuryPanel.Get(), false);
    cacheTeamLineupElement.Reset();
}

void TeamLineupManager::SetUpInjuries(TeamLineupElement& card, PlayerInjuryLevel level) {
    if (level == PlayerInjuryLevel::NoInjury)
        card.ChangeConfidenceSliderPositionToDefault();
    else
        card.ChangeConfidenceSliderPositionToWhenInjured();
    if (card.data)
        card.data->InjuryLevel = level;
    if (card.InjuryLevelText)
        card.InjuryLevelText->text = InjuryWord(level);
    // The marks add up: level two lights the first and second but not the third. This relies on
    // the levels being numbered from 0 for NoInjury up to 3 for LevelThree.
    int n = static_cast<int>(level);
    if (card.levelOneInjury)
        card.levelOneInjury->SetActive(n > 0);
    if (card.levelTwoInjury)
        card.levelTwoInjury->SetActive(n > 1);
    if (card.levelThreeInjury)
        card.levelThreeInjury->SetActive(n > 2);
}

void TeamLineupManager::TogglePlayerBattingStratergy(TeamLineupElement* card) {
    if (!card || !card->data)
        return;
    // A reference, so the switch changes the player and not a local copy.
    PlayerBattingStratergy& s = card->data->playerBattingStratergy;
    s = s == PlayerBattingStratergy::Safe ? PlayerBattingStratergy::Aggressive
                                          : PlayerBattingStratergy::Safe;
    ShowStrategy(*card);
    // Stored at once rather than at Continue, so the choice is passed on even if the lineup is not
    // confirmed.
    if (memory)
        memory->RememberStrategy(*card->data);
}

void TeamLineupManager::ShowStrategy(TeamLineupElement& card) {
    if (!card.data)
        return;
    PlayerBattingStratergy s = card.data->playerBattingStratergy;
    if (card.PlayerBattingStratergyText)
        card.PlayerBattingStratergyText->text = StrategyWord(s);
    if (card.StrategyImage)
        card.StrategyImage->sprite = s == PlayerBattingStratergy::Aggressive
                                         ? card.AggressiveModeStrategy
                                         : card.SafeModeStrategy;
}

// A button with nothing to do for the player is dimmed: a full or out player takes no boost,
// a fit or out one no treatment.
void TeamLineupManager::ShowActions(TeamLineupElement& card) {
    if (!card.data)
        return;
    const InGamePlayer& p = *card.data;
    // Only Out bars the actions; waiting players can be boosted and treated like the pair at the
    // crease.
    bool batting = p.playerBattingStatus != PlayerBattingStatus::Out;
    SetInteractable(card.ConfidenceBoostButton.Get(), batting && p.Confidence < p.MaxConfidenceRef);
    SetInteractable(card.TreatInjuryButton.Get(),
                    batting && p.InjuryLevel != PlayerInjuryLevel::NoInjury);
}
