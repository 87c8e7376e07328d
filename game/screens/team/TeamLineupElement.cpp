/*
 * Switches a lineup card between its two backdrops and its two slider positions, leaving the
 * decision when to do so to the caller.
 */
#include "game/screens/team/TeamLineupElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

void MoveSlider(engine::Slider* slider, engine::Vec2 position) {
    if (!slider)
        return;
    if (auto* rect = slider->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(position);
}

}  // namespace

// Swaps only from the default picture, so a backdrop showing some third sprite is left alone.
void TeamLineupElement::ChangeToOutBackdrop() {
    if (BackDrop && BackDrop->sprite == DefaultBackdrop)
        BackDrop->sprite = OutBackdrop;
}

void TeamLineupElement::ChangeToDefaultBackdrop() {
    if (BackDrop && BackDrop->sprite == OutBackdrop)
        BackDrop->sprite = DefaultBackdrop;
}

void TeamLineupElement::ChangeConfidenceSliderPositionToDefault() {
    MoveSlider(ConfidenceSlider.Get(), ConfidenceSliderDefPos);
}

// With the default positions the slider moves up by 27.
void TeamLineupElement::ChangeConfidenceSliderPositionToWhenInjured() {
    MoveSlider(ConfidenceSlider.Get(), ConfidenceSliderWhenInjuredPos);
    engine::Log::Debug("changed because of injury");
}
