// The two sound switches: on by default, persisted, and what each one silences.
#include "tests/game/ui/ShellFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/ui/SoundLibrary.h"
#include "game/ui/SoundManager.h"

#include <algorithm>

namespace shell_test {
namespace {

class SoundManagerTest : public ShellFixture {
  protected:
    // The base comes first because it resets the engine and starts the application. The clips are
    // wired before the first frame, and the history is cleared afterwards so that a test sees only
    // the sounds it causes.
    void SetUp() override {
        ShellFixture::SetUp();
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        SoundLibrary::ForCurrentDevice()->Wire(*sound);
        Run(FRAME);
        audio().ClearHistory();
    }
    // Looks through everything played since the history was cleared, finished or not. The music
    // started before that, so the tests check it with IsClipPlaying instead.
    bool Played(const char* clip) {
        const auto& history = audio().PlayHistory();
        return std::find(history.begin(), history.end(), clip) != history.end();
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, WithNoKeysStoredBothSwitchesAreOnAndTheMusicPlays) {
    // A frame has already run, so this also shows that starting up does not write the defaults to
    // the store.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SFX"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VFX"));
    EXPECT_TRUE(sound->GetSFXStatus());
    EXPECT_TRUE(sound->GetBGMStatus());
    EXPECT_TRUE(audio().IsClipPlaying("MenuMusic"));
}

TEST_F(SoundManagerTest, EffectsOffSilencesBatHitsButNotTheMoneySounds) {
    sound->ChangeSFX();
    EXPECT_FALSE(sound->GetSFXStatus());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX", 1), 0);
    // Index 0 stands for BatHit1. The same call is made again after switching back on, which shows
    // that the switch was what kept it silent.
    sound->PlayBatHitSound(0, false);
    EXPECT_FALSE(Played("BatHit1"));
    sound->PlayMoneyEarnedSound();
    sound->PlayMoneySpentSound();
    EXPECT_TRUE(Played("MoneyEarned"));
    EXPECT_TRUE(Played("MoneySpent"));
    EXPECT_TRUE(audio().IsClipPlaying("MenuMusic")) << "the music has its own switch";
    sound->ChangeSFX();
    sound->PlayBatHitSound(0, false);
    EXPECT_TRUE(Played("BatHit1"));
}

TEST_F(SoundManagerTest, MusicOffSilencesTheMusicAndTheCrowd) {
    sound->ChangeBGM();
    EXPECT_FALSE(sound->GetBGMStatus());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VFX", 1), 0) << "the music switch's key is VFX";
    EXPECT_FALSE(audio().IsClipPlaying("MenuMusic"));
    // The first flag asks for the cheer; further down the second one asks for the disappointment.
    sound->PlayAudienceVFX(true, false, 0, false);
    EXPECT_FALSE(Played("Cheer"));
    sound->ChangeBGM();
    EXPECT_TRUE(audio().IsClipPlaying("MenuMusic")) << "switching back on resumes the music";
    sound->PlayAudienceVFX(false, true, 0, false);
    EXPECT_TRUE(Played("Disappointment"));
}

TEST_F(SoundManagerTest, SwitchesPersistAndAnyStrangeValueFlipsToOn) {
    sound->ChangeSFX();
    // Opens the preferences again from the data folder, so the value comes from what was saved and
    // not from memory.
    engine::PlayerPrefs::Open(dataDir.string());
    EXPECT_FALSE(sound->GetSFXStatus()) << "the change was written to the store";
    // A stored 7 reads as off, and the next flip therefore writes 1.
    engine::PlayerPrefs::SetInt("SFX", 7);
    EXPECT_FALSE(sound->GetSFXStatus());
    sound->ChangeSFX();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX", 0), 1);
}

TEST_F(SoundManagerTest, ABadIndexPlaysNothing) {
    // One index lies past the bat sounds and the other below zero. Both must be ignored, with no
    // other clip played in their place.
    sound->PlayBatHitSound(9, false);
    sound->PlayAudienceVFX(true, false, -1, true);
    EXPECT_TRUE(audio().PlayHistory().empty());
}

}  // namespace
}  // namespace shell_test
