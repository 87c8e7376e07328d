// The sound switches and what each sound plays through.
#include "game/ui/SoundManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <optional>

namespace {

// The entry at i, or a random one; none (with a log line) for an index outside the list.
std::optional<engine::ClipId> Pick(const std::vector<engine::ClipId>& list, int i, bool random,
                                   const char* what) {
    // An empty list falls through to the range check, which fails for any index and logs the
    // warning.
    if (random && !list.empty()) {
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    if (i < 0 || static_cast<size_t>(i) >= list.size()) {
        engine::Log::Warning(std::string("No ") + what + " sound at index " + std::to_string(i));
        return std::nullopt;
    }
    return list[static_cast<size_t>(i)];
}

}  // namespace

void SoundManager::Start() {
    if (playsMenuMusic)
        SetBGMSourceToBGM_Music();
    // Runs after the music has started. If the switch is off this stops it, but the channel
    // remembers the request, so switching music on later starts the loop.
    SetBGMVolume(true);
    SetSFXVolume(true);
}

void SoundManager::OnDestroy() {
    // The voices belong to the application's device, so a loop could play on after this object is
    // gone.
    bgmAudioSource.Stop();
    sfxAudioSource.Stop();
    AudienceVFXSource.Stop();
}

bool SoundManager::IsOn(const std::string& key) const {
    // A missing key reads as on, so sound plays until the user first turns it off.
    return engine::PlayerPrefs::GetInt(key, soundIsOn) == soundIsOn;
}

bool SoundManager::GetSFXStatus() const {
    return IsOn(sfxProperty);
}
bool SoundManager::GetBGMStatus() const {
    return IsOn(bgmProperty);
}

void SoundManager::Flip(const std::string& key) {
    int value = engine::PlayerPrefs::GetInt(key, soundIsOn);
    // A stored 1 becomes 0 and anything else becomes 1. A missing key is read as soundIsOn, which
    // is 1 by default, so the first flip stores 0.
    engine::PlayerPrefs::SetInt(key, value == 1 ? 0 : 1);
    engine::PlayerPrefs::Save();
}

void SoundManager::ChangeSFX() {
    Flip(sfxProperty);
    SetSFXVolume(true);
    // Raised last, so listeners that query the status see the new value.
    SwitchFlipped.Invoke();
}

void SoundManager::ChangeBGM() {
    Flip(bgmProperty);
    SetBGMVolume(true);
    SwitchFlipped.Invoke();
}

void SoundManager::SetSFXVolume(bool) {
    sfxAudioSource.SetEnabled(GetSFXStatus());
    sfxAudioSource.SetVolume(SFXVolume());
}

void SoundManager::SetBGMVolume(bool) {
    bool on = GetBGMStatus();
    // The cast comes before the division: level 7 gives 0.7, where whole-number division would
    // give 0.
    const float volume = static_cast<float>(GetBGMLevel()) / VOLUME_STEPS;
    bgmAudioSource.SetEnabled(on);
    // Enabling may restart a loop at the channel's previous volume; this brings it to the stored
    // level.
    bgmAudioSource.SetVolume(volume);
    // Crowd reactions follow the music switch and level, not those of the effects.
    AudienceVFXSource.SetEnabled(on);
    AudienceVFXSource.SetVolume(volume);
}

int SoundManager::Level(const std::string& key) const {
    // Clamped on reading too, so a stored 25 counts as 10. A missing key means full volume.
    return std::clamp(engine::PlayerPrefs::GetInt(key, VOLUME_STEPS), 0, VOLUME_STEPS);
}

void SoundManager::StoreLevel(const std::string& key, int level) {
    engine::PlayerPrefs::SetInt(key, std::clamp(level, 0, VOLUME_STEPS));
    engine::PlayerPrefs::Save();
}

int SoundManager::GetSFXLevel() const {
    return Level(sfxVolumeProperty);
}
int SoundManager::GetBGMLevel() const {
    return Level(bgmVolumeProperty);
}

// The switch is left alone, so level 0 is silent while GetSFXStatus can still report on.
void SoundManager::SetSFXLevel(int level) {
    StoreLevel(sfxVolumeProperty, level);
    SetSFXVolume(true);
    SwitchFlipped.Invoke();
}

void SoundManager::SetBGMLevel(int level) {
    StoreLevel(bgmVolumeProperty, level);
    SetBGMVolume(true);
    SwitchFlipped.Invoke();
}

float SoundManager::SFXVolume() const {
    return static_cast<float>(GetSFXLevel()) / VOLUME_STEPS;
}

void SoundManager::PlayMoneyEarnedSound() {
    PlaySound(MoneyEarned);
}
void SoundManager::PlayMoneySpentSound() {
    PlaySound(MoneySpent);
}

void SoundManager::PlaySound(engine::ClipId clip) {
    if (engine::Application* app = engine::Application::Current())
        app->audio().Play(clip, SFXVolume());
}

void SoundManager::PlayBatHitSound(int i, bool random) {
    // Played through the channel, so the effects switch silences it. Wicket hits go through
    // PlaySound and follow only the level.
    if (auto clip = Pick(BatHitSounds, i, random, "bat hit"))
        sfxAudioSource.PlayOneShot(*clip);
}

void SoundManager::PlayWicketHitSound(int i, bool random) {
    if (auto clip = Pick(WicketHitSounds, i, random, "wicket hit"))
        PlaySound(*clip);
}

void SoundManager::SetBGMSourceToBGM_Music() {
    bgmAudioSource.clip = BGM_Music_1;
    bgmAudioSource.loop = true;
    // Comes after the clip and loop are set, because the channel reads both when it starts the
    // voice.
    bgmAudioSource.Play();
}

void SoundManager::SetBGMSourceToAudienceLoop(int i, bool random) {
    auto clip = Pick(AudienceLoopList, i, random, "crowd loop");
    // A failed pick leaves the current music playing.
    if (!clip)
        return;
    bgmAudioSource.clip = *clip;
    bgmAudioSource.loop = true;
    bgmAudioSource.Play();
}

void SoundManager::PlayAudienceVFX(bool cheer, bool disappointed, int i, bool random) {
    // This cheer is the fallback and plays even when neither flag is set. With both flags set,
    // disappointment wins because it is checked last.
    auto chosen = Pick(AudienceCheerList, i, false, "crowd cheer");
    if (!chosen)
        return;
    if (random) {
        if (cheer)
            chosen = Pick(AudienceCheerList, i, true, "crowd cheer").value_or(*chosen);
        if (disappointed) {
            chosen =
                Pick(AudienceDisappointedList, i, true, "crowd disappointed").value_or(*chosen);
        }
    } else {
        // Needs no range check, since the first pick has already proved i valid for this list.
        if (cheer)
            chosen = AudienceCheerList[static_cast<size_t>(i)];
        if (disappointed) {
            // With three cheers but one disappointed clip, i = 2 falls back to the cheer at 2.
            chosen =
                Pick(AudienceDisappointedList, i, false, "crowd disappointed").value_or(*chosen);
        }
    }
    AudienceVFXSource.clip = *chosen;
    AudienceVFXSource.loop = false;
    AudienceVFXSource.Play();
}
