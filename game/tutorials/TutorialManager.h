// The simpler tutorial sequencer: a list of level objects shown one at a time, moving on only
// while the global tutorial switch is on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/Singleton.h"

#include <vector>

namespace BrevaneUtils::System::Tutorials {

class TutorialManager : public Boilerplates::Singleton<TutorialManager> {
  public:
    bool isTutorialCompleted = false;
    int tutorialLevelIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> tutorialLevels;

    void ProceedToNextTutorialLevel();
    void ResetTutorialLevel();
    // Moves on when a manager is live, not completed and stands at the given level.
    static void TutorialNextStageProceedUtility(int currentTutorialLevelIndex);
    // The index held within the levels (the last one when past the end); 0 with no levels.
    int ClampIndex();

    // The menu's arrival with the tutorial switch on: back at the first level, shown, with the
    // manager's own object.
    void LaunchFromFirstLevel();

  private:
    void ShowLevel(int index, bool show);
};

}  // namespace BrevaneUtils::System::Tutorials
