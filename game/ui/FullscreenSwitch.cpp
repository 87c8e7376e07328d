/*
 * Keeps a pill button's face and label in step with the window's real mode. Toggle, Update and the
 * setup all ask the platform and pass the answer to Show, which redraws only on a change.
 */
#include "game/ui/FullscreenSwitch.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/ui/Theme.h"

FullscreenSwitch* FullscreenSwitch::OnPillButton(engine::Button& button, float height) {
    engine::GameObject* object = button.gameObject();
    auto* fullscreen = object->AddComponent<FullscreenSwitch>();
    fullscreen->onSprite = Theme::Pill(Theme::GREEN, Theme::GREEN_DARK, height);
    fullscreen->offSprite = Theme::Pill(Theme::SLATE_DARK, Theme::SLATE_DARK, height);
    fullscreen->face = object->Find("Face")->GetComponent<engine::Image>();
    if (engine::GameObject* label = object->Find("Label"))
        fullscreen->label = label->GetComponent<engine::Text>();
    // shown is still empty here, so this first call always sets the face and label.
    fullscreen->Show(IsFullscreen());
    return fullscreen;
}

void FullscreenSwitch::Toggle() {
    if (engine::Application* app = engine::Application::Current())
        app->platform().SetFullscreen(!app->platform().IsFullscreen());
    // Reads the mode back instead of assuming the request succeeded.
    Show(IsFullscreen());
}

void FullscreenSwitch::Update() {
    Show(IsFullscreen());
}

bool FullscreenSwitch::IsFullscreen() {
    engine::Application* app = engine::Application::Current();
    // With no application running, the answer is false.
    return app && app->platform().IsFullscreen();
}

void FullscreenSwitch::Show(bool on) {
    if (shown == on)
        return;
    shown = on;
    if (face)
        face->sprite = on ? onSprite : offSprite;
    if (label)
        label->text = on ? "ON" : "OFF";
}
