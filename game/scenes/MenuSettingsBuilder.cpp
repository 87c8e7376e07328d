// The settings panel's layout: the sound switches with their volumes, the fullscreen switch, the
// games portal, the match simulation and the done button.
#include "game/scenes/MenuSettingsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/DialogBox.h"
#include "game/ui/FullscreenSwitch.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UISoundHandler.h"

#include <string>

using engine::Button;
using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using engine::UiFactory;
using Names = MenuSceneNames;

namespace {

// The switch's pill says ON or OFF beside its note, and its volume row steps it in tenths.
void SoundRow(GameObject* card, float y, const char* label, bool music) {
    // The prefix keeps the two rows' object names apart on the one card: "MusicToggle" and
    // "MusicVolumeUp" against "SfxToggle" and "SfxVolumeUp".
    const std::string prefix = music ? "Music" : "Sfx";
    ShellWidgets::Caption(card, std::string(label) + "Label", RectDef::TopLeft({32, y}, {240, 44}),
                          label, Theme::TYPE_BODY, Theme::TEXT, true);
    // Anchored to the card's right edge, hence the negative x: the pill stops 32 short of it, as
    // the label starts 32 in from the left.
    Button* toggle =
        ShellWidgets::PillButton(card, {.name = prefix + "Toggle",
                                        .rect = RectDef::At({1, 0}, {-32, y}, {124, 44}),
                                        .label = music ? "\u266B" : "\u266A",
                                        .labelSize = Theme::TYPE_BODY});
    // The handler is made from the finished pill, and the click needs the handler, so the listener
    // is added afterwards instead of going into PillButton's settings as `onClick`.
    UISoundHandler* handler =
        UISoundHandler::OnPillButton(*toggle, music, 44, music ? "\u266B" : "\u266A");
    // The volume row starts 52 below the switch: 44 for the pill and a gap of 8. The text is empty
    // until something writes the level through `levelLabel`.
    handler->levelLabel = ShellWidgets::Caption(card, prefix + "VolumeLevel",
                                                RectDef::TopLeft({48, y + 52}, {220, 40}), "",
                                                Theme::TYPE_CAPTION + 2, Theme::TEXT_SOFT);
    Ref<UISoundHandler> ref(handler);
    // The Ref is tested at each click, so a click after the handler has gone does nothing. `music`
    // is copied in, which lets one listener serve both rows.
    toggle->onClick.AddPersistentListener([ref, music] {
        if (!ref)
            return;
        if (music) {
            ref->ToggleBGM();
        } else {
            ref->ToggleSFX();
        }
    });
    // The step buttons are 56 wide and 64 apart (-96 and -32), which leaves 8 between them.
    // Neither call names a sound: the handler was told which one it serves when it was made.
    ShellWidgets::PillButton(card, {.name = prefix + "VolumeDown",
                                    .rect = RectDef::At({1, 0}, {-96, y + 52}, {56, 40}),
                                    .label = "\u2212",
                                    .style = ButtonStyle::Secondary,
                                    .onClick = [ref] {
                                        if (ref)
                                            ref->VolumeDown();
                                    }});
    ShellWidgets::PillButton(card, {.name = prefix + "VolumeUp",
                                    .rect = RectDef::At({1, 0}, {-32, y + 52}, {56, 40}),
                                    .label = "+",
                                    .style = ButtonStyle::Secondary,
                                    .onClick = [ref] {
                                        if (ref)
                                            ref->VolumeUp();
                                    }});
}

// Built like a sound row, without the volume line, so it takes 44 of the card's height instead of
// 92.
void FullscreenRow(GameObject* card, float y) {
    ShellWidgets::Caption(card, "FullscreenLabel", RectDef::TopLeft({32, y}, {240, 44}),
                          "Fullscreen", Theme::TYPE_BODY, Theme::TEXT, true);
    Button* toggle =
        ShellWidgets::PillButton(card, {.name = "FullscreenToggle",
                                        .rect = RectDef::At({1, 0}, {-32, y}, {124, 44}),
                                        .label = "OFF",
                                        .labelSize = Theme::TYPE_BODY});
    Ref<FullscreenSwitch> ref(FullscreenSwitch::OnPillButton(*toggle, 44));
    toggle->onClick.AddPersistentListener([ref] {
        if (ref)
            ref->Toggle();
    });
}

// The Refs come by value and the clicks copy them, so nothing points at this call's parameters
// once it has returned. The menu's Ref is tested at each click, as the menu may be gone by then.
void SettingsButtons(GameObject* card, Ref<MainMenuController> menu, Ref<DialogBox> box,
                     Ref<GameObject> panel) {
    ShellWidgets::PillButton(card, {.name = "PortalButton",
                                    .rect = RectDef::TopCentre({0, 362}, {360, 58}),
                                    .label = "More Games",
                                    .style = ButtonStyle::Gold,
                                    .onClick = [menu] {
                                        if (menu)
                                            menu->OpenGamesPortal();
                                    }});
    ShellWidgets::PillButton(card, {.name = "SimulationButton",
                                    .rect = RectDef::TopCentre({0, 434}, {360, 50}),
                                    .label = "Match Simulation",
                                    .style = ButtonStyle::Secondary,
                                    .labelSize = 19,
                                    .onClick = [menu] {
                                        if (menu)
                                            menu->AskToLoadSimulation();
                                    }});
    // Closing goes through the box, not through SetActive, so that the box's fade applies to the
    // panel.
    Button* done =
        ShellWidgets::PillButton(card, {.name = "SettingsDone",
                                        .rect = RectDef::BottomCentre({0, 24}, {220, 56}),
                                        .label = "Done",
                                        .style = ButtonStyle::Blue,
                                        .onClick = [box, panel] {
                                            if (box)
                                                box->Close(panel.Get());
                                        }});
    // The panel asks nothing: Enter and Escape both close it.
    done->pressedByEnter = true;
    done->pressedByEscape = true;
}

}  // namespace

// Builds the canvas, the box, the panel and the card's rows, then hides the panel. The caller
// needs both returned parts, because the box is told at each call which panel to act on.
MenuSettingsParts MenuSettingsBuilder::Build(Ref<MainMenuController> menu) {
    // One layer below the popups, so a popup raised while the settings are open is drawn over
    // them.
    GameObject* root =
        UiFactory::CreateCanvas("SettingsCanvas", Theme::LAYER_POPUPS - 1)->gameObject();
    // The box sits on the canvas root, not on the panel it closes, so hiding the panel leaves the
    // box's own object active.
    auto* box = root->AddComponent<DialogBox>();
    box->openStyle = PopStyle::custom;
    box->closeStyle = PopStyle::custom;
    box->SetFade = FadeStyle::Both;
    box->FadeLength = 0.2f;
    GameObject* panel = UiFactory::CreateUiObject(root, Names::SETTINGS_PANEL, RectDef::Stretch());
    // The panel starts transparent, ready for the fade in. Making it active without the box's fade
    // would leave it invisible.
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0;
    UiFactory::CreatePanel(panel, {.name = "Backdrop", .sprite = {.fill = Theme::BLOCKER}});
    GameObject* card = ShellWidgets::Card(
        panel, {.name = "SettingsCard", .rect = RectDef::Centre({0, 0}, {452, 600})});
    ShellWidgets::Caption(card, "Header", RectDef::TopCentre({0, 22}, {400, 44}), "Settings",
                          Theme::TYPE_HEADING + 2, Theme::GOLD, true, engine::HAlign::Center);
    ShellWidgets::Decoration(card, "Divider", RectDef::TopCentre({0, 74}, {388, 2}),
                             {.fill = Theme::CARD_OUTLINE});
    // Rows are placed by hand from the card's top. A sound row takes 92, so these fill 88 to 180
    // and 190 to 282; fullscreen follows at 292 to 336, and the portal button starts at 362. A new
    // row means moving those below it, and DONE already takes 520 to 576 of the card's 600.
    SoundRow(card, 88, "Sound effects", false);
    SoundRow(card, 190, "Music", true);
    FullscreenRow(card, 292);
    SettingsButtons(card, menu, box, panel);
    panel->SetActive(false);
    return {box, panel};
}
