// The first-run tutorial of a scene: which step shows, the dimmer and the card, the screens the
// steps open, and the progress kept in the preference store. The steps are the master's
// children: child k is step k and carries its TutorialHandler.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/tutorials/TutorialTarget.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/ui/ShellTypes.h"

#include <functional>
#include <string>
#include <vector>

class TutorialClickPointer;
class TutorialHandler;

class TutorialMaster : public BrevaneUtils::Boilerplates::Singleton<TutorialMaster> {
  public:
    int TutorialCompleted = 0;
    int InGameTutorialCompleted = 0;
    // The menu step, and the index of the child that shows.
    int TutorialNum = 0;
    // The match's overlay shows only when this is 1.
    int InGameTutorialNum = 0;
    // Where the menu tutorial resumes after the first match.
    int SetTutorialNumFromGameMode = 5;
    std::string TutorialNumString = PreferenceKeyStrings::TutorialNum;
    std::string InGameTutorialNumString = PreferenceKeyStrings::InGameTutorialNum;
    std::string TutorialCompletedKey = PreferenceKeyStrings::TutorialCompletedKey;
    std::string InGameTutorialCompletedKey = PreferenceKeyStrings::InGameTutorialCompletedKey;
    std::string MenuSceneName = "Menu";
    engine::Ref<engine::GameObject> BlockingPanel;
    engine::Ref<engine::GameObject> TutorialCard;
    engine::Ref<engine::Text> TutorialText;
    // In ScreenNames order: Screens[k - 1] is screen k.
    std::vector<engine::Ref<engine::GameObject>> Screens;
    engine::Ref<engine::GameObject> MenuNavigationBarGO;
    // The card's "tap to continue" line, shown while taps advance the lines.
    engine::Ref<engine::GameObject> TapHint;
    engine::Ref<TutorialClickPointer> ClickPointer;
    // Controls the card never covers while they show, whatever the line (a screen's counters
    // and the figures a line talks about).
    std::vector<TutorialTarget> KeepClear;
    // The drawing layer of a raised control: above the dimmer's layer.
    int HighlightSortOrder = 5;

    void Start() override;

    void LoadTutorialCompletionData();
    void LoadTutorialData(SceneTutorialData sceneName);
    void IncrementTutorialNum();
    void IncrementTutorialNumWithoutActivatingTutorial();
    void JustIncreaseTutorialNum();
    // The step's action was done: its handler moves to its next entry.
    void OnRightResponse();
    void ActivateTutorial();
    void DeactivateTutorial();
    void TurnOffAllChildren(int c);
    void SaveTutorialData();
    void SaveTutorialCompletionStatus(SceneTutorialData sceneName);
    bool CheckIfInGameTuorialCompleted();
    // The menu tutorial's flag, or its preference key when no master is in the scene.
    static bool MenuTutorialCompleted();
    void ChangeTutorialCardPosition(engine::Vec2 Pos);
    // Moves the card off the hand, the given controls and KeepClear, as near as it can stay to
    // where it is (TutorialPlacement).
    void KeepCardClearOf(const std::vector<engine::GameObject*>& controls);
    void CloseAllScreens();
    void OpenScreen(ScreenNames sn);
    // Runs the callback one frame later (while the master is enabled).
    void RunAfterOneFrame(std::function<void()> callback);

    // The end of a match: the match's tutorial is done, and the menu's resumes at
    // SetTutorialNumFromGameMode.
    void RecordMatchEnd();

    // The handler of step `step`; null when there is no such child.
    TutorialHandler* HandlerOf(int step) const;
    TutorialHandler* CurrentHandler() const { return HandlerOf(TutorialNum); }
    // The dimmer and card are up.
    bool IsTutorialShowing() const;
    void ShowText(const std::string& line);
    void ShowTapHint(bool show);

  private:
    void ShowOnlyStep(int step);
    void BeginShownStep();
    void Advance(bool activate);
    bool IsCompleted() const { return TutorialCompleted != 0; }
    void ReadOrWriteKey(const std::string& key, int& value);
};
