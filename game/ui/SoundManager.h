// The audio sources and the two user switches, sound effects ("SFX") and music ("VFX"), kept in
// the preference store and read at each query so a change holds at once and across runs.
#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/ui/SoundChannel.h"

#include <string>
#include <vector>

class SoundManager : public BrevaneUtils::Boilerplates::Singleton<SoundManager> {
  public:
    SoundChannel bgmAudioSource;
    SoundChannel sfxAudioSource;
    SoundChannel AudienceVFXSource;
    engine::ClipId MoneyEarned;
    engine::ClipId MoneySpent;
    engine::ClipId BGM_Music_1;
    std::vector<engine::ClipId> BatHitSounds;
    std::vector<engine::ClipId> WicketHitSounds;
    std::vector<engine::ClipId> AudienceCheerList;
    std::vector<engine::ClipId> AudienceDisappointedList;
    std::vector<engine::ClipId> AudienceLoopList;
    std::string sfxProperty = "SFX";
    // The music switch's key is "VFX".
    std::string bgmProperty = "VFX";
    int soundIsOn = 1;
    // Each switch's volume, in steps from 0 (silent) to VOLUME_STEPS (full), kept beside it.
    static constexpr int VOLUME_STEPS = 10;
    std::string sfxVolumeProperty = "SFXVolume";
    std::string bgmVolumeProperty = "VFXVolume";
    // Off for a scene that only needs the switches, such as the match.
    bool playsMenuMusic = true;
    // Raised after either switch flips or a volume changes, so every button showing one can follow
    // it.
    engine::Event<> SwitchFlipped;

    // Plays the menu music (when it does), then applies both switches.
    void Start() override;
    void OnDestroy() override;

    bool GetSFXStatus() const;
    bool GetBGMStatus() const;
    void ChangeSFX();
    void ChangeBGM();
    // Each follows its switch; the argument is not used.
    void SetSFXVolume(bool value);
    void SetBGMVolume(bool value);
    int GetSFXLevel() const;
    int GetBGMLevel() const;
    // Keeps the level, within 0 to VOLUME_STEPS, and applies it at once.
    void SetSFXLevel(int level);
    void SetBGMLevel(int level);

    // One-shots beside the channels: the effects switch does not silence them.
    void PlayMoneyEarnedSound();
    void PlayMoneySpentSound();
    void PlaySound(engine::ClipId clip);
    void PlayBatHitSound(int i, bool random);
    void PlayWicketHitSound(int i, bool random);
    void SetBGMSourceToBGM_Music();
    void SetBGMSourceToAudienceLoop(int i, bool random);
    // `i` must index the cheer list even when `random` is set.
    void PlayAudienceVFX(bool cheer, bool disappointed, int i, bool random);

  private:
    void Flip(const std::string& key);
    bool IsOn(const std::string& key) const;
    int Level(const std::string& key) const;
    void StoreLevel(const std::string& key, int level);
    float SFXVolume() const;
};
