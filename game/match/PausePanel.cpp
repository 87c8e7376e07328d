/*
 * Turns the match's pause event into what the screen shows, with the callback's reference checked
 * before the panel is used.
 */
#include "game/match/PausePanel.h"

void PausePanel::Watch(engine::Event<bool>& pauseChanged) {
    pauseChanged.Add(this, [ref = engine::Ref<PausePanel>(this)](bool paused) {
        if (ref)
            ref->Show(paused);
    });
}

void PausePanel::Show(bool paused) {
    if (panel) {
        // Over everything its canvas holds, the stroke buttons included.
        panel->SetAsLastSibling();
        panel->SetActive(paused);
    }
    // Moved after the panel, or the panel would cover it.
    if (pauseButton)
        pauseButton->SetAsLastSibling();
    if (pauseButtonLabel)
        pauseButtonLabel->text = paused ? RESUME_LABEL : PAUSE_LABEL;
}
