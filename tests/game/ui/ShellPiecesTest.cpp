// The small pieces: the sound button's icon, the fade-in of a shown panel and the developer
// panel's frame-rate readout and toggles.
#include "tests/game/ui/ShellFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/match/QualityManager.h"
#include "game/ui/FadeMeIn.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UISoundHandler.h"

namespace shell_test {
namespace {

class ShellPiecesTest : public ShellFixture {};

// Only the names are set, since the tests tell the two icons apart by name.
const engine::Sprite ON{.name = "On"};
const engine::Sprite OFF{.name = "Off"};

// Builds a button with an Image for its icon. The handler's sprites and its `showsMusic` choice
// are filled in after AddComponent, so a frame has to run before the icon is read.
UISoundHandler* SoundButton(engine::GameObject* parent, const std::string& name, bool music) {
    engine::GameObject* object = ShellFixture::Widget(parent, name);
    object->AddComponent<engine::Image>();
    auto* handler = object->AddComponent<UISoundHandler>();
    handler->soundOnSprite = ON;
    handler->soundOffSprite = OFF;
    handler->showsMusic = music;
    return handler;
}

TEST_F(ShellPiecesTest, SoundButtonsShowTheirSwitchAndFlipIt) {
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    // Stores the music switch as off under its key "VFX". "SFX" has no value and so counts as on,
    // which makes the two buttons start with different icons.
    engine::PlayerPrefs::SetInt("VFX", 0);
    engine::GameObject* canvas = Canvas();
    UISoundHandler* music = SoundButton(canvas, "Music", true);
    UISoundHandler* effects = SoundButton(canvas, "Effects", false);
    Run(FRAME);
    EXPECT_EQ(music->selfSprite->sprite.name, "Off") << "the music state is left showing";
    EXPECT_EQ(effects->selfSprite->sprite.name, "On") << "an effects button ends on its own state";
    // Flips the icon and the stored value within the call; no frame is needed in between.
    effects->ToggleSFX();
    EXPECT_EQ(effects->selfSprite->sprite.name, "Off");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX", 1), 0);
    music->ToggleBGM();
    EXPECT_EQ(music->selfSprite->sprite.name, "On");
}

TEST_F(ShellPiecesTest, FadeMeInFadesItsGroupInOnUnscaledTime) {
    engine::GameObject* panel = Widget(Canvas(), "Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // The panel is hidden before FadeMeIn is added, so the fade starts at the SetActive(true)
    // below, when game time already stands still.
    panel->SetActive(false);
    panel->AddComponent<FadeMeIn>();
    // At scale 0 scaled time does not advance, so a fade that used it would stay at alpha 0.
    engine::Time::SetTimeScale(0);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "a paused game still fades panels in";
    // The time scale is shared engine state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(ShellPiecesTest, FadeMeInWithoutAGroupSaysSo) {
    LogCapture log;
    // The widget has no CanvasGroup. The complaint is logged as soon as the component is added,
    // before any frame.
    Widget(Canvas(), "Bare")->AddComponent<FadeMeIn>();
    EXPECT_TRUE(log.Has("GRAVE ERROR IMAGE COMPONENET MISSING"));
}

TEST_F(ShellPiecesTest, FrameRateReadoutRefreshesWhenItsTimerRunsOut) {
    engine::GameObject* panel = Widget(Canvas(), "Quality");
    auto* quality = panel->AddComponent<QualityManager>();
    quality->FPStext = Widget(panel, "Fps")->AddComponent<engine::Text>();
    // The first call only fills the timer to 0.05. The next two take off 0.02 each and leave 0.01,
    // so the text stays; the fourth goes past zero and shows 1 / 0.02 = 50.
    quality->refresh = 0.05f;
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
    // Changes the toggle without raising its event, so the handler runs only where the test calls
    // it.
    toggle->SetIsOnWithoutNotify(false);
    quality->ToggleQTEAssist();
    EXPECT_FALSE(assist->activeSelf());
    auto* light = engine::GameObject::Create("Light")->AddComponent<SceneLight>();
    quality->Light1 = light;
    // The same toggle now serves the shadows. It is still off, so the first call gives None, and
    // switching it on gives Soft.
    quality->LightShadowToggle = toggle;
    quality->ToggleShadow();
    EXPECT_EQ(light->shadows, LightShadows::None);
    toggle->SetIsOnWithoutNotify(true);
    quality->ToggleShadow();
    EXPECT_EQ(light->shadows, LightShadows::Soft);
}

}  // namespace
}  // namespace shell_test
