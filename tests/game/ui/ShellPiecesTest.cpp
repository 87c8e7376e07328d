// The small pieces: the sound button's icon, the fade-in of a shown panel and the developer
// panel's frame-rate readout and toggles.
#include "tests/game/ui/ShellFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/match/BallDataManager.h"
#include "game/match/QualityManager.h"
#include "game/ui/FadeMeIn.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UISoundHandler.h"

namespace shell_test {
namespace {

class ShellPiecesTest : public ShellFixture {};

// The tests tell the two faces apart by sprite name alone, so no image files are needed.
const engine::Sprite ON{.name = "On"};
const engine::Sprite OFF{.name = "Off"};

UISoundHandler* SoundButton(engine::GameObject* parent, const std::string& name, bool music) {
    engine::GameObject* object = ShellFixture::Widget(parent, name);
    // The handler's selfSprite is never assigned here. The handler takes the image from its own
    // object, so the image has to be there. Callers run a frame before they read the face.
    object->AddComponent<engine::Image>();
    auto* handler = object->AddComponent<UISoundHandler>();
    handler->soundOnSprite = ON;
    handler->soundOffSprite = OFF;
    handler->showsMusic = music;
    return handler;
}

TEST_F(ShellPiecesTest, SoundButtonsShowTheirSwitchAndFlipIt) {
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    // The music switch is stored under "VFX" and the effects switch under "SFX", so this turns the
    // music off and leaves the effects on.
    engine::PlayerPrefs::SetInt("VFX", 0);
    engine::GameObject* canvas = Canvas();
    UISoundHandler* music = SoundButton(canvas, "Music", true);
    UISoundHandler* effects = SoundButton(canvas, "Effects", false);
    Run(FRAME);
    EXPECT_EQ(music->selfSprite->sprite.name, "Off") << "the music state is left showing";
    EXPECT_EQ(effects->selfSprite->sprite.name, "On") << "an effects button ends on its own state";
    effects->ToggleSFX();
    EXPECT_EQ(effects->selfSprite->sprite.name, "Off");
    // The fallback is 1, so reading 0 proves that the toggle wrote the preference.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX", 1), 0);
    music->ToggleBGM();
    EXPECT_EQ(music->selfSprite->sprite.name, "On");
}

// A pill button of the shell bound to one switch, flipping it when tapped, as the settings and
// the match build theirs.
UISoundHandler* SwitchButton(engine::GameObject* parent, const std::string& name, bool music) {
    // Height 52 appears again in the OnPillButton call and the label "SOUND" is passed twice, so
    // change each pair together. ShowsOn also expects that label followed by ON or OFF.
    engine::Button* button = ShellWidgets::PillButton(
        parent, {.name = name, .rect = engine::RectDef::At({}, {}, {160, 52}), .label = "SOUND"});
    UISoundHandler* handler = UISoundHandler::OnPillButton(*button, music, 52, "SOUND");
    engine::Ref<UISoundHandler> ref(handler);
    // The listener holds a Ref and tests it on every tap, so a tap after the handler is gone does
    // nothing.
    button->onClick.AddPersistentListener([ref, music] {
        if (ref && music) {
            ref->ToggleBGM();
        } else if (ref) {
            ref->ToggleSFX();
        }
    });
    return handler;
}

// Reads the state from the face and checks that the label agrees. Mismatches are recorded as
// failures here, so the caller only has to compare the returned state.
bool ShowsOn(const UISoundHandler& handler) {
    if (!handler.selfSprite || !handler.stateLabel) {
        // Recorded as a failure because the false returned next would otherwise pass for a button
        // that shows off.
        ADD_FAILURE() << "the button shows no face or no label";
        return false;
    }
    const engine::Sprite& face = handler.selfSprite->sprite;
    // With equal sprites the face could not tell on from off, and every button would read as on.
    EXPECT_NE(handler.soundOnSprite, handler.soundOffSprite);
    // Rules out a third face, which the comparison below would take for off.
    EXPECT_TRUE(face == handler.soundOnSprite || face == handler.soundOffSprite);
    const bool on = face == handler.soundOnSprite;
    EXPECT_EQ(handler.stateLabel->text, on ? "SOUND ON" : "SOUND OFF") << "face and label differ";
    return on;
}

// The name becomes the test's suffix, music picks the switch, and key is the preference that
// switch is stored under.
struct SwitchCase {
    const char* name;
    bool music;
    const char* key;
};

class SoundSwitchTest : public ShellFixture, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitchTest, EveryButtonOfTheSwitchShowsItAfterATap) {
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    engine::GameObject* canvas = Canvas();
    UISoundHandler* tapped = SwitchButton(canvas, "Tapped", GetParam().music);
    UISoundHandler* other = SwitchButton(canvas, "Other", GetParam().music);
    // Bound to the opposite switch, to prove that a tap changes only the buttons of its own
    // switch.
    UISoundHandler* otherSwitch = SwitchButton(canvas, "OtherSwitch", !GetParam().music);
    Run(FRAME);
    // The fixture starts with an empty data folder, so a switch with no saved preference has to
    // show as on.
    ASSERT_TRUE(ShowsOn(*tapped));
    tapped->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GetParam().key, 1), 0);
    // No frame runs between the tap and these checks, so the tap itself must update every button
    // of the switch.
    EXPECT_FALSE(ShowsOn(*tapped));
    EXPECT_FALSE(ShowsOn(*other)) << "a second button of the same switch did not follow";
    EXPECT_TRUE(ShowsOn(*otherSwitch)) << "the other switch changed its look";
    // Taps the second button to switch back on, which shows that the buttons follow each other in
    // both directions.
    other->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(ShowsOn(*tapped));
    EXPECT_TRUE(ShowsOn(*other));
}

TEST_P(SoundSwitchTest, AStartWithTheSwitchOffShowsItOff) {
    // Written before the sound manager exists, as a saved setting would be when the game starts.
    engine::PlayerPrefs::SetInt(GetParam().key, 0);
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    UISoundHandler* button = SwitchButton(Canvas(), "Button", GetParam().music);
    Run(FRAME);
    EXPECT_FALSE(ShowsOn(*button));
}

INSTANTIATE_TEST_SUITE_P(Switches, SoundSwitchTest,
                         testing::Values(SwitchCase{"effects", false, "SFX"},
                                         SwitchCase{"music", true, "VFX"}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             // GoogleTest puts this text in the test's name, so it must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(ShellPiecesTest, FadeMeInFadesItsGroupInOnUnscaledTime) {
    engine::GameObject* panel = Widget(Canvas(), "Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Hidden before the fade component is added, so the fade starts with the SetActive(true)
    // below, when the time scale is already 0.
    panel->SetActive(false);
    panel->AddComponent<FadeMeIn>();
    engine::Time::SetTimeScale(0);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // With the time scale at 0 a fade on scaled time would still be at alpha 0 after these 20
    // frames.
    Run(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "a paused game still fades panels in";
    // The time scale is shared by the whole process, so it is put back to 1.
    engine::Time::SetTimeScale(1);
}

TEST_F(ShellPiecesTest, FadeMeInWithoutAGroupSaysSo) {
    LogCapture log;
    // The widget has no CanvasGroup. The error is expected without running a frame, so it must be
    // logged as soon as the component is added.
    Widget(Canvas(), "Bare")->AddComponent<FadeMeIn>();
    EXPECT_TRUE(log.Has("GRAVE ERROR IMAGE COMPONENET MISSING"));
}

TEST_F(ShellPiecesTest, FrameRateReadoutRefreshesWhenItsTimerRunsOut) {
    engine::GameObject* panel = Widget(Canvas(), "Quality");
    auto* quality = panel->AddComponent<QualityManager>();
    quality->FPStext = Widget(panel, "Fps")->AddComponent<engine::Text>();
    quality->refresh = 0.05f;
    // The first call only fills the empty timer to 0.05. The next two bring it to 0.03 and 0.01,
    // which leaves the text alone. The fourth takes it below zero, and the readout becomes 1 /
    // 0.02 = 50.
    quality->UpdateReadout(0.02f);
    EXPECT_FLOAT_EQ(quality->timer, 0.05f) << "an empty timer is reset first";
    EXPECT_EQ(quality->FPStext->text, "0 FPS");
    quality->UpdateReadout(0.02f);
    quality->UpdateReadout(0.02f);
    EXPECT_EQ(quality->FPStext->text, "0 FPS");
    quality->UpdateReadout(0.02f);
    EXPECT_EQ(quality->FPStext->text, "50 FPS");
}

TEST_F(ShellPiecesTest, DeveloperTogglesShowAndHideTheirObjects) {
    engine::GameObject* canvas = Canvas();
    auto* quality = canvas->AddComponent<QualityManager>();
    auto* toggle = Widget(canvas, "Assist")->AddComponent<engine::Toggle>();
    quality->QTEAssistToggle = toggle;
    engine::GameObject* assist = Widget(canvas, "AssistArrow");
    quality->QTEAssistObjects = {assist};
    // Sets the toggle without raising its event, so only the explicit call below can change the
    // objects.
    toggle->SetIsOnWithoutNotify(false);
    quality->ToggleQTEAssist();
    EXPECT_FALSE(assist->activeSelf());
    auto* light = engine::GameObject::Create("Light")->AddComponent<SceneLight>();
    quality->Light1 = light;
    // The same toggle now drives the shadows. It is still off from the step above, so the first
    // call has to turn them off.
    quality->LightShadowToggle = toggle;
    quality->ToggleShadow();
    EXPECT_EQ(light->shadows, LightShadows::None);
    toggle->SetIsOnWithoutNotify(true);
    quality->ToggleShadow();
    EXPECT_EQ(light->shadows, LightShadows::Soft);
}

TEST_F(ShellPiecesTest, TheEightButtonsToggleShowsThemAllOnlyWhileItIsOff) {
    engine::GameObject* canvas = Canvas();
    auto* quality = canvas->AddComponent<QualityManager>();
    engine::GameObject* match = engine::GameObject::Create("Match");
    // The match object is inactive before it gets its BallDataManager, which keeps the manager
    // disabled while the test uses nothing but its flag.
    match->SetActive(false);
    quality->BDMref = match->AddComponent<BallDataManager>();
    auto* toggle = Widget(canvas, "EightButtons")->AddComponent<engine::Toggle>();
    // Goes on, off and on again, so the flag has to change in both directions. It is the inverse
    // of the toggle: on gives false, off gives true.
    for (bool on : {true, false, true}) {
        toggle->SetIsOnWithoutNotify(on);
        quality->ToggleEightButtons(toggle);
        EXPECT_EQ(quality->BDMref->ShowEightButtons_B, !on) << "toggle on: " << on;
    }
}

}  // namespace
}  // namespace shell_test
