// Particle bursts: where they go, which sound they make, that they clean up after themselves,
// and that the pooled calls reuse an idle effect.
#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/SoundLibrary.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIParticleFXManager.h"

#include <algorithm>

namespace shell_test {
namespace {

// Sets up a sound manager and a particle manager with its templates, then fires bursts and looks
// at their place, sound, state and number. Two ways of getting an effect are covered: the Throw
// and Fly calls, where the effect tested is destroyed after playing, and the GetPFX calls, which
// keep their effects in lists and hand out an idle one again. Waits are worked out from each
// template's own lifetime, so changing a template does not break the tests.
class UIParticleFXManagerTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        SoundLibrary::ForCurrentDevice()->Wire(*sound);
        particles = Canvas("Particles")->AddComponent<UIParticleFXManager>();
        particles->CoinBlastAndFallPFX = ParticleTemplates::CoinBlastAndFall();
        particles->NotesBlastAndFallPFX = ParticleTemplates::NotesBlastAndFall();
        particles->MoneyStackFlyingUpPFX = ParticleTemplates::MoneyStackFlyingUp();
        particles->FollowersStackFlyingUpPFX = ParticleTemplates::FollowersStackFlyingUp();
        particles->MoneyStackFallingDownPFX = ParticleTemplates::MoneyStackFallingDown();
        // The templates must be in place before this frame passes. By its end the banknote list
        // already holds its one effect, which the last test relies on.
        Run(FRAME);
        // Drops whatever the setup may have played, so a test sees only its own sounds.
        audio().ClearHistory();
    }
    std::vector<std::string> History() { return audio().PlayHistory(); }

    UIParticleFXManager* particles = nullptr;
};

TEST_F(UIParticleFXManagerTest, EachBurstMakesItsOwnSound) {
    struct Case {
        const char* what;
        std::function<void()> fire;
        // The full list of sounds expected, in order; an empty one means the burst must be silent.
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {"coins",
         [this] {
             particles->ThrowCoins({100, 100});
         },
         {}},
        {"notes",
         [this] {
             particles->ThrowNotes({100, 100});
         },
         {"MoneySpent"}},
        {"money up",
         [this] {
             particles->FlyMoneyStackUp({100, 100});
         },
         {"MoneyEarned"}},
        {"fans up",
         [this] {
             particles->FlyFollowersStackUp({100, 100});
         },
         {}},
    };
    for (const Case& c : cases) {
        // The history adds up over calls, so without this each case would also see the sounds of
        // the cases before it.
        audio().ClearHistory();
        c.fire();
        EXPECT_EQ(History(), c.sounds) << c.what;
    }
}

TEST_F(UIParticleFXManagerTest, ABurstStartsAtItsPointUnderItsParentAndRemovesItselfWhenDone) {
    // The parent is on another canvas than the manager, so the burst cannot pass by landing under
    // the manager's own object.
    engine::GameObject* parent = Widget(Canvas("Popup"), "Holder");
    UIParticleBurst* burst = particles->FlyMoneyStackUp({200, 300}, parent);
    // The raw pointer must not be used once the burst is destroyed; the Ref can still be asked,
    // and turns false.
    engine::Ref<UIParticleBurst> ref(burst);
    EXPECT_EQ(burst->gameObject()->parent(), parent);
    engine::Vec2 at = burst->GetComponent<engine::RectTransform>()->UiPosition();
    EXPECT_NEAR(at.x, 200, 0.01f);
    EXPECT_NEAR(at.y, 300, 0.01f);
    EXPECT_TRUE(burst->isEmitting());
    // Holds before any frame has run: the whole burst is thrown at once, not spread over time.
    EXPECT_EQ(burst->ParticleCount(), static_cast<size_t>(particles->MoneyStackFlyingUpPFX.count));
    Run(particles->MoneyStackFlyingUpPFX.lifetime + 0.05);
    EXPECT_FALSE(ref) << "an effect made on demand is destroyed once it has played";
}

TEST_F(UIParticleFXManagerTest, PooledCoinsReuseAnIdleEffectAndGrowWhenAllAreBusy) {
    // The two calls come with no time between them, so the first effect is busy at the second call
    // and the list has to grow to two.
    UIParticleBurst* first = particles->GetPFX_Coins({50, 50});
    UIParticleBurst* second = particles->GetPFX_Coins({60, 60});
    EXPECT_NE(first, second) << "the first is still playing";
    EXPECT_EQ(particles->CoinBlastAndFallPFX_List.size(), 2u);
    Run(particles->CoinBlastAndFallPFX.lifetime + 0.05);
    // Read through the raw pointer after its full lifetime: a pooled effect stops but is not
    // destroyed.
    EXPECT_FALSE(first->isEmitting());
    UIParticleBurst* third = particles->GetPFX_Coins({70, 70});
    // Both effects are idle by now, and the one made first is taken. The list stays at two.
    EXPECT_EQ(third, first);
    EXPECT_EQ(particles->CoinBlastAndFallPFX_List.size(), 2u);
}

TEST_F(UIParticleFXManagerTest, OneBanknoteBurstIsMadeInAdvance) {
    ASSERT_EQ(particles->NotesBlastAndFallPFX_List.size(), 1u);
    UIParticleBurst* ready = particles->NotesBlastAndFallPFX_List[0].Get();
    EXPECT_FALSE(ready->isEmitting());
    // GetPFX_MoneyStack draws on the NotesBlastAndFallPFX list, and starts the waiting effect
    // instead of making another.
    EXPECT_EQ(particles->GetPFX_MoneyStack({10, 10}), ready);
    EXPECT_TRUE(ready->isEmitting());
}

}  // namespace
}  // namespace shell_test
