/*
 * Shows tutorial levels one after another by switching their objects on and off. Callers usually
 * go through TutorialNextStageProceedUtility, which moves on only from the level they name.
 */
#include "game/tutorials/TutorialManager.h"

#include "game/framework/GlobalDefines.h"

namespace BrevaneUtils::System::Tutorials {

void TutorialManager::ShowLevel(int index, bool show) {
    // Indexes outside the list and empty slots are ignored, so callers need not check them.
    if (index < 0 || index >= static_cast<int>(tutorialLevels.size()))
        return;
    if (const auto& level = tutorialLevels[static_cast<size_t>(index)])
        level->SetActive(show);
}

void TutorialManager::ProceedToNextTutorialLevel() {
    GlobalDefines* flags = GlobalDefines::Instance();
    if (!flags || !flags->enableTutorial)
        return;
    ShowLevel(tutorialLevelIndex, false);
    ++tutorialLevelIndex;
    // At the last of three levels the index goes from 2 to 3 and is clamped to 2, so that level is
    // shown again.
    ShowLevel(ClampIndex(), true);
}

void TutorialManager::ResetTutorialLevel() {
    tutorialLevelIndex = 0;
}

void TutorialManager::TutorialNextStageProceedUtility(int currentTutorialLevelIndex) {
    TutorialManager* manager = Instance();
    if (manager && !manager->isTutorialCompleted &&
        manager->tutorialLevelIndex == currentTutorialLevelIndex) {
        // With three levels, a repeated call for level 1 moves on once; the second finds the index
        // at 2 and does nothing.
        manager->ProceedToNextTutorialLevel();
    }
}

int TutorialManager::ClampIndex() {
    int last = static_cast<int>(tutorialLevels.size()) - 1;
    if (tutorialLevelIndex > last)
        tutorialLevelIndex = last;
    // With no levels `last` is -1, and this second test brings the index back to 0.
    if (tutorialLevelIndex < 0)
        tutorialLevelIndex = 0;
    return tutorialLevelIndex;
}

void TutorialManager::LaunchFromFirstLevel() {
    isTutorialCompleted = false;
    ResetTutorialLevel();
    ShowLevel(0, true);
    gameObject()->SetActive(true);
}

}  // namespace BrevaneUtils::System::Tutorials
