/*
 * Plays the entries of one step, with TutorialNum as the entry and InternalTutorialNum as the line
 * within it. OnEnable, Update and the master's calls lead into IncremenetTutorial, which shows the
 * current line through ShowLine, moves to the next entry, or ends the step through Finish.
 * ShowLine passes text, card and overlay work to the TutorialMaster. Raising a control's canvas
 * waits a frame, so `raises` records what is wanted for each control, and the delayed callbacks
 * consult it before they act.
 */
#include "game/tutorials/TutorialHandler.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/tutorials/TutorialClickPointer.h"
#include "game/tutorials/TutorialMaster.h"

#include <algorithm>

namespace {

// Sizes are made signed because entry and line numbers are ints.
int Count(const std::vector<TutorialTarget>& list) {
    return static_cast<int>(list.size());
}
int Count(const std::vector<std::string>& list) {
    return static_cast<int>(list.size());
}

// Controls raised all at once take one line between them, not one tap each.
int HighlightLines(const TutorialHelper& entry) {
    if (entry.HighlightAllAtOnce)
        return entry.ThingsToHighlight.empty() ? 0 : 1;
    return Count(entry.ThingsToHighlight);
}

}  // namespace

// The master whose child this step is; the scene's master for a step placed elsewhere.
TutorialMaster* TutorialHandler::Master() const {
    if (auto* own = gameObject()->GetComponentInParent<TutorialMaster>())
        return own;
    return TutorialMaster::Instance();
}

void TutorialHandler::OnEnable() {
    engine::Log::Debug("ENABLED" + gameObject()->name());
    TutorialMaster* master = Master();
    // The master's number is a step while this one is an entry, so a handler still at entry 0
    // starts itself only at step 0. For later steps the master asks for the first line, in Advance
    // or BeginShownStep.
    if (master && master->TutorialNum == TutorialNum) {
        master->ActivateTutorial();
        IncremenetTutorial();
    }
}

void TutorialHandler::Update() {
    // Enter and Space read a line as a tap does, so the lesson plays without a pointer.
    const bool read = engine::UiSystem::Instance().PointerDownThisFrame() ||
                      engine::Input::GetKeyDown(engine::Key::Enter) ||
                      engine::Input::GetKeyDown(engine::Key::Space);
    if (!read)
        return;
    // The tap that brought the card up (one that skipped the intro) is not a read of its line;
    // input is read before the frame after it came, so that frame is passed over too.
    if (engine::Time::frameCount() <= shownOnFrame + 1)
        return;
    // Lines wait while the overlay is down (a step prepared silently shows when it comes up).
    TutorialMaster* master = Master();
    // A finished step leaves TutorialNum equal to the number of entries, so HasEntryLeft must pass
    // before the lookup below.
    if (!master || !master->IsTutorialShowing() || !HasEntryLeft())
        return;
    if (!Tutorials[TutorialNum].WaitForRightResponse)
        IncremenetTutorial();
}

bool TutorialHandler::HasEntryLeft() const {
    return TutorialNum >= 0 && TutorialNum < static_cast<int>(Tutorials.size());
}

void TutorialHandler::IncremenetTutorial() {
    engine::Log::Debug("Incrementing");
    if (!HasEntryLeft()) {
        Finish();
        return;
    }
    begun = true;
    TutorialHelper& entry = Tutorials[TutorialNum];
    int n = InternalTutorialNum;
    if (n >= HighlightLines(entry) && n >= Count(entry.TutorialText)) {
        ForceIncrementTutorialNum();
        return;
    }
    ShowLine(entry, n);
}

void TutorialHandler::ShowLine(TutorialHelper& entry, int n) {
    // Update measures from here: a line shown on frame 100 ignores presses on frames 100 and 101
    // and accepts them from 102.
    shownOnFrame = engine::Time::frameCount();
    TutorialMaster* master = Master();
    if (master && entry.ScreenName != ScreenNames::None)
        master->OpenScreen(entry.ScreenName);
    int raised = HighlightLine(entry, n) + RaiseSetActive(entry, n);
    if (master && n < Count(entry.TutorialText)) {
        engine::Log::Debug("displaying message");
        master->ShowText(entry.TutorialText[n]);
    }
    // A waiting entry keeps its line number, so it stays on this line until
    // ForceIncrementTutorialNum resets it. The steps below use n, which still names the line being
    // shown after the increment.
    if (!entry.WaitForRightResponse) {
        engine::Log::Debug("incrementing really");
        ++InternalTutorialNum;
    }
    if (master && entry.ChangePosition)
        master->ChangeTutorialCardPosition(entry.DialoguePanelPosition);
    // Comes after the raising above, so a control listed for both ends up lowered.
    if (!entry.ThingsToDontHighlight.empty())
        DontHighlightObjectsAnymore(entry.ThingsToDontHighlight);
    // The hand and any new card position must be settled before KeepCardClearOf, which reads the
    // hand's bounds and moves the card from where it now stands.
    PlacePointer(entry);
    if (master)
        master->KeepCardClearOf(LineControls(entry, n));
    SettleOverlay(entry, raised);
}

void TutorialHandler::SettleOverlay(const TutorialHelper& entry, int raised) {
    // Must be set before ActivateTutorial below, which reads it through IsStranded to decide on
    // the dimmer.
    stranded = entry.WaitForRightResponse && raised == 0;
    if (stranded) {
        engine::Log::Error("Tutorial entry \"" + entry.TutorialName +
                           "\" waits for an action but none of its controls exists; the screen "
                           "stays usable");
    }
    TutorialMaster* master = Master();
    if (!master)
        return;
    master->ShowTapHint(!entry.WaitForRightResponse);
    // Only refreshes an overlay that is already up; a line prepared while it is down leaves it
    // down.
    if (master->IsTutorialShowing())
        master->ActivateTutorial();
}

int TutorialHandler::HighlightLine(TutorialHelper& entry, int n) {
    if (n >= HighlightLines(entry))
        return 0;
    engine::Log::Debug("highlighting");
    if (!entry.HighlightAllAtOnce)
        return HighlightObject(entry.ThingsToHighlight[n].Get()) ? 1 : 0;
    int raised = 0;
    for (const TutorialTarget& target : entry.ThingsToHighlight) {
        if (HighlightObject(target.Get()))
            ++raised;
    }
    return raised;
}

int TutorialHandler::RaiseSetActive(TutorialHelper& entry, int n) {
    if (n >= Count(entry.ThingsToSetActive))
        return 0;
    int raised = 0;
    for (const TutorialTarget& target : entry.ThingsToSetActive) {
        engine::GameObject* object = target.Get();
        if (!object)
            continue;
        object->SetActive(true);
        if (HighlightObject(object))
            ++raised;
    }
    return raised;
}

// What line n is about: the controls it raises and the one the hand points at.
std::vector<engine::GameObject*> TutorialHandler::LineControls(const TutorialHelper& entry, int n) {
    std::vector<engine::GameObject*> controls;
    for (int i = 0; i < Count(entry.ThingsToHighlight); ++i) {
        if (entry.HighlightAllAtOnce || i == n)
            controls.push_back(entry.ThingsToHighlight[static_cast<size_t>(i)].Get());
    }
    // Entries may be null here; KeepCardClearOf skips them.
    controls.push_back(entry.PointerTarget.Get());
    return controls;
}

void TutorialHandler::PlacePointer(TutorialHelper& entry) {
    TutorialMaster* master = Master();
    TutorialClickPointer* pointer = master ? master->ClickPointer.Get() : nullptr;
    if (!pointer)
        return;
    engine::GameObject* target = entry.PointerTarget.Get();
    if (target) {
        pointer->PointAt(target, entry.PointerOffset);
    } else {
        // Without this the hand would keep pointing at the previous entry's control.
        pointer->Hide();
    }
}

void TutorialHandler::RightResponse() {
    ForceIncrementTutorialNum();
}

void TutorialHandler::ForceIncrementTutorialNum() {
    engine::Log::Debug("Force incremented");
    // Skips whatever lines the entry has left, whether or not it waits for a response.
    ++TutorialNum;
    InternalTutorialNum = 0;
    if (HasEntryLeft()) {
        IncremenetTutorial();
        return;
    }
    Finish();
}

void TutorialHandler::Finish() {
    engine::Log::Debug("DEACTIVATING");
    stranded = false;
    // Covers every entry, including ones never reached, so nothing the step raised or activated
    // outlives it.
    DontHighlightAnyObjectsAnymore();
    if (TutorialMaster* master = Master())
        master->DeactivateTutorial();
}

void TutorialHandler::Want(engine::GameObject* g, bool raised) {
    auto it =
        std::find_if(raises.begin(), raises.end(), [g](const Raise& r) { return r.object == g; });
    // One record per object, updated in place, so a later wish replaces the earlier one.
    if (it == raises.end()) {
        raises.push_back({g, raised});
    } else {
        it->wanted = raised;
    }
}

bool TutorialHandler::Wanted(const engine::GameObject* g) const {
    auto it =
        std::find_if(raises.begin(), raises.end(), [g](const Raise& r) { return r.object == g; });
    return it != raises.end() && it->wanted;
}

bool TutorialHandler::HighlightObject(engine::GameObject* g) {
    if (!g)
        return false;
    engine::Log::Debug("Highlighting " + g->name());
    auto* canvas = g->GetComponent<engine::Canvas>();
    if (canvas) {
        engine::Log::Debug("with existing canvas");
    } else {
        engine::Log::Debug("by adding new canvas");
        canvas = g->AddComponent<engine::Canvas>();
    }
    Want(g, true);
    TutorialMaster* master = Master();
    if (!master)
        return true;
    int order = master->HighlightSortOrder;
    engine::Ref<engine::Canvas> layer = canvas;
    engine::Ref<TutorialHandler> self = this;
    engine::Ref<engine::GameObject> object = g;
    // The references are tested again when the callback runs, because a frame has passed. If the
    // control was lowered meanwhile, Wanted is false and the late raise is dropped.
    master->RunAfterOneFrame([layer, self, object, order] {
        if (!layer || !self || !self->Wanted(object.Get()))
            return;
        layer->overrideSorting = true;
        layer->sortOrder = order;
    });
    return true;
}

void TutorialHandler::DontHighlightObjectAnymore(engine::GameObject* g) {
    if (!g)
        return;
    Want(g, false);
    auto* canvas = g->GetComponent<engine::Canvas>();
    if (!canvas)
        return;
    canvas->overrideSorting = false;
    TutorialMaster* master = Master();
    if (!master)
        return;
    engine::Ref<engine::Canvas> layer = canvas;
    engine::Ref<TutorialHandler> self = this;
    engine::Ref<engine::GameObject> object = g;
    master->RunAfterOneFrame([layer, self, object] {
        // Unlike the raise, this still goes through when the handler is gone; only a newer wish to
        // raise the control stops it.
        if (!layer || (self && self->Wanted(object.Get())))
            return;
        layer->sortOrder = 0;
        layer->overrideSorting = false;
    });
}

void TutorialHandler::DontHighlightObjectsAnymore(const std::vector<TutorialTarget>& list) {
    for (const TutorialTarget& target : list) {
        engine::GameObject* g = target.Get();
        if (!g)
            continue;
        // Recorded before the canvas is looked at, so a raise still waiting for its frame is
        // cancelled even though overrideSorting is not yet set.
        Want(g, false);
        auto* canvas = g->GetComponent<engine::Canvas>();
        if (canvas && canvas->overrideSorting) {
            engine::Log::Debug("DontHighlighting this: " + g->name());
            canvas->overrideSorting = false;
        }
    }
}

void TutorialHandler::DeActivateObjects(const std::vector<TutorialTarget>& list) {
    for (const TutorialTarget& target : list) {
        if (engine::GameObject* g = target.Get())
            g->SetActive(false);
    }
}

void TutorialHandler::DontHighlightAnyObjectsAnymore() {
    for (const TutorialHelper& entry : Tutorials) {
        engine::Log::Debug("Deactivating " + entry.TutorialName);
        DontHighlightObjectsAnymore(entry.ThingsToHighlight);
        DontHighlightObjectsAnymore(entry.ThingsToSetActive);
        DeActivateObjects(entry.ThingsToSetActive);
    }
}
