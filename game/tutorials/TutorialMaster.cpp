/*
 * Keeps the number of the current step, switches on the matching child and drives that child's
 * TutorialHandler. Loading reads the stored progress, shows the step, starts its first line and
 * then raises the overlay; Advance follows the same path for the next step and saves afterwards.
 * Handlers call back for the text, the card, the screens and work delayed by a frame.
 * ActivateTutorial reads the handler's state, so a handler has to prepare its line before the
 * overlay comes up.
 */
#include "game/tutorials/TutorialMaster.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AnalyticsHelper.h"
#include "game/tutorials/TutorialClickPointer.h"
#include "game/tutorials/TutorialHandler.h"
#include "game/tutorials/TutorialPlacement.h"

#include <algorithm>
#include <optional>
#include <utility>

using engine::PlayerPrefs;

namespace {

// The callback is taken by value so that it lives in the coroutine across the wait; a reference
// could outlive the caller's object.
engine::Routine AfterOneFrame(std::function<void()> callback) {
    co_await engine::NextFrame();
    callback();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void TutorialMaster::Start() {
    engine::Scene* active = engine::Engine::Scenes().GetActiveScene();
    if (!active || active->name() != MenuSceneName)
        return;
    // The completion flags must be read first, since LoadTutorialData tests them to decide whether
    // to show anything.
    LoadTutorialCompletionData();
    LoadTutorialData(SceneTutorialData::MenuData);
}

void TutorialMaster::LoadTutorialCompletionData() {
    // A missing key leaves the field at its present value.
    if (PlayerPrefs::HasKey(TutorialCompletedKey)) {
        TutorialCompleted = PlayerPrefs::GetInt(TutorialCompletedKey);
    }
    if (PlayerPrefs::HasKey(InGameTutorialCompletedKey)) {
        InGameTutorialCompleted = PlayerPrefs::GetInt(InGameTutorialCompletedKey);
    }
}

void TutorialMaster::ReadOrWriteKey(const std::string& key, int& value) {
    if (PlayerPrefs::HasKey(key)) {
        value = PlayerPrefs::GetInt(key);
        engine::Log::Debug("TN: " + std::to_string(value) + " Loaded");
    } else {
        // On a first run the field's own value becomes the stored one, so the next load finds a
        // key.
        PlayerPrefs::SetInt(key, value);
        PlayerPrefs::Save();
    }
}

void TutorialMaster::LoadTutorialData(SceneTutorialData sceneName) {
    if (sceneName == SceneTutorialData::MenuData && TutorialCompleted == 0) {
        ReadOrWriteKey(TutorialNumString, TutorialNum);
        ShowOnlyStep(TutorialNum);
        // Before ActivateTutorial, which needs to know whether the handler has an entry left and
        // whether it is stranded.
        BeginShownStep();
        ActivateTutorial();
        // A stored step that does not exist hides nothing: the screens must stay reachable.
        if (TutorialNum >= 0 && TutorialNum <= 2)
            SetActive(MenuNavigationBarGO, false);
    } else if (sceneName == SceneTutorialData::InGameData && InGameTutorialCompleted == 0) {
        ReadOrWriteKey(InGameTutorialNumString, InGameTutorialNum);
        ShowOnlyStep(TutorialNum);
        // InGameTutorialNum only decides whether the overlay comes up; the child is picked by
        // TutorialNum, the index CurrentHandler uses too.
        if (InGameTutorialNum == 1) {
            BeginShownStep();
            ActivateTutorial();
        }
    }
}

void TutorialMaster::ShowOnlyStep(int step) {
    int count = static_cast<int>(gameObject()->childCount());
    TurnOffAllChildren(count);
    // With 8 children, steps 0 to 7 are valid; step 8 logs the warning and leaves all children
    // off.
    if (step >= 0 && step < count) {
        gameObject()->GetChild(static_cast<size_t>(step))->SetActive(true);
    } else {
        engine::Log::Warning("Tutorial step " + std::to_string(step) + " does not exist");
    }
}

// A step resumed after a restart shows its first line at once rather than an empty card.
void TutorialMaster::BeginShownStep() {
    TutorialHandler* handler = CurrentHandler();
    if (handler && !handler->HasBegun())
        handler->IncremenetTutorial();
}

void TutorialMaster::Advance(bool activate) {
    if (IsCompleted())
        return;
    // Raised before the child is switched on, because the handler's OnEnable compares itself with
    // this number.
    ++TutorialNum;
    ShowOnlyStep(TutorialNum);
    if (TutorialHandler* handler = CurrentHandler())
        handler->IncremenetTutorial();
    // When false, the new step's line is still prepared, but the overlay stays as it was.
    if (activate)
        ActivateTutorial();
    SaveTutorialData();
}

void TutorialMaster::IncrementTutorialNum() {
    Advance(true);
}

void TutorialMaster::IncrementTutorialNumWithoutActivatingTutorial() {
    Advance(false);
}

void TutorialMaster::JustIncreaseTutorialNum() {
    if (IsCompleted())
        return;
    // Only the number moves and is saved. The child on show does not change, yet CurrentHandler
    // already refers to the next step.
    ++TutorialNum;
    SaveTutorialData();
}

void TutorialMaster::OnRightResponse() {
    if (IsCompleted())
        return;
    if (TutorialHandler* handler = CurrentHandler())
        handler->ForceIncrementTutorialNum();
}

// Never a dimmer with nothing to do: a finished or empty step keeps the overlay down.
void TutorialMaster::ActivateTutorial() {
    if (IsCompleted())
        return;
    TutorialHandler* handler = CurrentHandler();
    if (!handler || !handler->HasEntryLeft())
        return;
    // A stranded entry keeps its card but not the dimmer, so the user can read the line and still
    // reach the screen.
    SetActive(BlockingPanel, !handler->IsStranded());
    SetActive(TutorialCard, true);
}

void TutorialMaster::DeactivateTutorial() {
    engine::Log::Debug("Deactivating Tuts");
    SetActive(BlockingPanel, false);
    SetActive(TutorialCard, false);
    if (ClickPointer)
        ClickPointer->Hide();
}

bool TutorialMaster::IsTutorialShowing() const {
    // Only the card is tested, because the dimmer is off for a stranded entry that is still
    // showing.
    return TutorialCard && TutorialCard->activeSelf();
}

void TutorialMaster::TurnOffAllChildren(int c) {
    // Clipping to the real child count keeps a larger c from indexing past the end; zero or less
    // turns nothing off.
    int count = std::min(c, static_cast<int>(gameObject()->childCount()));
    for (int i = 0; i < count; ++i)
        gameObject()->GetChild(static_cast<size_t>(i))->SetActive(false);
}

void TutorialMaster::SaveTutorialData() {
    PlayerPrefs::SetInt(TutorialNumString, TutorialNum);
    PlayerPrefs::SetInt(InGameTutorialNumString, InGameTutorialNum);
    PlayerPrefs::Save();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) {
        analytics->RegisterTutorialState_Info(TutorialNum);
    }
    engine::Log::Debug("TN: " + std::to_string(TutorialNum) + " Saved");
}

void TutorialMaster::SaveTutorialCompletionStatus(SceneTutorialData sceneName) {
    if (sceneName == SceneTutorialData::MenuData) {
        PlayerPrefs::SetInt(TutorialCompletedKey, 1);
        // The field is set along with the key, so IsCompleted changes in this session and not only
        // after the next load.
        TutorialCompleted = 1;
    } else {
        PlayerPrefs::SetInt(InGameTutorialCompletedKey, 1);
        InGameTutorialCompleted = 1;
    }
    PlayerPrefs::Save();
}

bool TutorialMaster::MenuTutorialCompleted() {
    if (const TutorialMaster* master = Instance())
        return master->TutorialCompleted == 1;
    return PlayerPrefs::GetInt(PreferenceKeyStrings::TutorialCompletedKey) == 1;
}

bool TutorialMaster::CheckIfInGameTuorialCompleted() {
    // Refreshes both flags from the store, so TutorialCompleted may change here as well.
    LoadTutorialCompletionData();
    return InGameTutorialCompleted != 0;
}

void TutorialMaster::ChangeTutorialCardPosition(engine::Vec2 Pos) {
    if (!TutorialCard)
        return;
    if (auto* rect = TutorialCard->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(Pos);
    }
}

void TutorialMaster::KeepCardClearOf(const std::vector<engine::GameObject*>& controls) {
    auto* card = TutorialCard ? TutorialCard->GetComponent<engine::RectTransform>() : nullptr;
    if (!card)
        return;
    std::vector<engine::Rect> clear;
    // A line's own controls count while hidden too, since they may show while the line does.
    auto add = [&clear](engine::GameObject* object, bool hiddenToo) {
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (rect && (hiddenToo || object->activeInHierarchy()))
            clear.push_back(rect->WorldBounds());
    };
    for (engine::GameObject* control : controls)
        add(control, true);
    // These are not tied to a line, so one that is hidden does not push the card away.
    for (const TutorialTarget& target : KeepClear)
        add(target.Get(), false);
    if (const TutorialClickPointer* pointer = ClickPointer.Get()) {
        if (const std::optional<engine::Rect> hand = pointer->Bounds())
            clear.push_back(*hand);
    }
    const engine::Rect now = card->WorldBounds();
    const engine::Vec2 centre = TutorialPlacement::PlaceCard(
        now.Center(), {now.w, now.h}, clear, {0, 0, engine::UI_WIDTH, engine::UI_HEIGHT});
    // PlaceCard returns a centre, so only the difference is applied: a centre moving from y 300 to
    // 340 shifts the card's own position by 40, wherever its pivot lies.
    card->SetUiPosition(card->UiPosition() + (centre - now.Center()));
}

void TutorialMaster::CloseAllScreens() {
    for (const auto& screen : Screens)
        SetActive(screen, false);
}

// The screen already open stays open rather than closing and opening again, which would restart
// its routines (the auction's reveal).
void TutorialMaster::OpenScreen(ScreenNames sn) {
    // Screen 3 is Screens[2]. A value of 0 wraps round to a huge index and fails the range test
    // below. On failure nothing is closed, so the present screen remains.
    size_t index = static_cast<size_t>(sn) - 1;
    if (sn == ScreenNames::None || index >= Screens.size() || !Screens[index]) {
        engine::Log::Warning("Tutorial: no screen " + std::to_string(static_cast<int>(sn)) +
                             " to open");
        return;
    }
    for (size_t i = 0; i < Screens.size(); ++i) {
        if (i != index)
            SetActive(Screens[i], false);
    }
    Screens[index]->SetActive(true);
}

void TutorialMaster::RunAfterOneFrame(std::function<void()> callback) {
    // With the master disabled the callback is dropped, not queued, so a control highlighted then
    // is not lifted above the dimmer.
    if (!isActiveAndEnabled())
        return;
    StartCoroutine(AfterOneFrame(std::move(callback)));
}

void TutorialMaster::RecordMatchEnd() {
    // Loaded first so that completion stored earlier is respected: a finished menu tutorial keeps
    // its step number.
    LoadTutorialCompletionData();
    if (InGameTutorialCompleted == 0)
        SaveTutorialCompletionStatus(SceneTutorialData::InGameData);
    if (TutorialCompleted != 0)
        return;
    engine::Log::Debug("I DID IT BEFORE IT ALL ENDED");
    // Only stored here; no child is switched, and the step appears when LoadTutorialData next runs
    // for the menu.
    TutorialNum = SetTutorialNumFromGameMode;
    SaveTutorialData();
}

TutorialHandler* TutorialMaster::HandlerOf(int step) const {
    if (step < 0 || step >= static_cast<int>(gameObject()->childCount()))
        return nullptr;
    // Steps are found by child order, so reordering the children changes what a saved step number
    // means.
    return gameObject()->GetChild(static_cast<size_t>(step))->GetComponent<TutorialHandler>();
}

void TutorialMaster::ShowText(const std::string& line) {
    if (TutorialText)
        TutorialText->text = line;
}

void TutorialMaster::ShowTapHint(bool show) {
    SetActive(TapHint, show);
}
