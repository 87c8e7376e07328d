// A pulse goes on for as long as its object shows, or, when given a number of pulses, ends in
// the look it starts from and then leaves the screen alone.
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/PulseEffect.h"

namespace shell_test {
namespace {

class PulseEffectTest : public ShellFixture {
  protected:
    PulseEffect* Make(int pulses) {
        engine::GameObject* glow = engine::GameObject::Create("Glow");
        group = glow->AddComponent<engine::CanvasGroup>();
        auto* pulse = glow->AddComponent<PulseEffect>();
        pulse->toScale = 1.5f;
        pulse->fromAlpha = 0.8f;
        pulse->seconds = 0.5f;
        pulse->pulses = pulses;
        // The pulse starts when it is enabled with its settings.
        glow->SetActive(false);
        glow->SetActive(true);
        return pulse;
    }
    float Scale(PulseEffect* pulse) const { return pulse->transform()->localScale().x; }

    engine::CanvasGroup* group = nullptr;
};

TEST_F(PulseEffectTest, AnEndlessPulseIsStillGoingAfterManyPulses) {
    PulseEffect* pulse = Make(0);
    Run(5.25);
    EXPECT_GT(Scale(pulse), 1.1f);
    EXPECT_LT(group->alpha, 0.6f);
}

TEST_F(PulseEffectTest, ACountedPulseRestsInItsStartingLook) {
    PulseEffect* pulse = Make(3);
    Run(1.25);
    EXPECT_GT(Scale(pulse), 1.1f) << "the third pulse is under way";
    Run(0.4);
    EXPECT_FLOAT_EQ(Scale(pulse), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    Run(2.0);
    EXPECT_FLOAT_EQ(Scale(pulse), 1.0f) << "and stays so";
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
}

}  // namespace
}  // namespace shell_test
