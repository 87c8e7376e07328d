// One step of the tutorial: walks the step's entries line by line, on taps or on the screen's
// hook, and raises the entries' controls above the dimmer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorials/TutorialHelper.h"

#include <cstdint>
#include <vector>

class TutorialMaster;

class TutorialHandler : public engine::Component {
  public:
    // The entry of `Tutorials` that shows, and its line.
    int TutorialNum = 0;
    int InternalTutorialNum = 0;
    std::vector<TutorialHelper> Tutorials;

    void OnEnable() override;
    void Update() override;

    // Shows the current line of the current entry, or moves to the next entry once the lines
    // and the controls of this one are used up.
    void IncremenetTutorial();
    void RightResponse();
    void ForceIncrementTutorialNum();

    // Gives the object a drawing layer of its own above the dimmer, a frame later. False when
    // there is no object.
    bool HighlightObject(engine::GameObject* g);
    void DontHighlightObjectAnymore(engine::GameObject* g);
    void DontHighlightObjectsAnymore(const std::vector<TutorialTarget>& list);
    void DeActivateObjects(const std::vector<TutorialTarget>& list);
    void DontHighlightAnyObjectsAnymore();

    // An entry is still to be shown or answered.
    bool HasEntryLeft() const;
    // A line of this step has been shown.
    bool HasBegun() const { return begun; }
    // The entry waits for its hook but none of its controls could be raised, so the dimmer
    // must stay off for the user to reach the screen.
    bool IsStranded() const { return stranded; }

  private:
    struct Raise {
        engine::Ref<engine::GameObject> object;
        bool wanted = false;
    };

    TutorialMaster* Master() const;
    void ShowLine(TutorialHelper& entry, int n);
    int HighlightLine(TutorialHelper& entry, int n);
    int RaiseSetActive(TutorialHelper& entry, int n);
    void PlacePointer(TutorialHelper& entry);
    static std::vector<engine::GameObject*> LineControls(const TutorialHelper& entry, int n);
    // The dimmer stays off while a waiting entry has nothing raised; the tap hint shows while
    // taps advance.
    void SettleOverlay(const TutorialHelper& entry, int raised);
    void Finish();
    // Raising and lowering take effect a frame later; the latest wish wins.
    void Want(engine::GameObject* g, bool raised);
    bool Wanted(const engine::GameObject* g) const;

    std::vector<Raise> raises;
    int64_t shownOnFrame = -1;
    bool begun = false;
    bool stranded = false;
};
