// Loading the made sounds once per audio device and handing them to sound managers.
#include "game/ui/SoundLibrary.h"

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "game/ui/SoundBank.h"
#include "game/ui/SoundManager.h"

#include <memory>

// Keeps one library in the asset database and fills it with clips for the current audio device. A
// first call creates the library, and a different device address triggers LoadInto(), which
// replaces the clip ids. Wire() then copies those ids into a sound manager, so a manager wired
// before a device change has to be wired again.
SoundLibrary* SoundLibrary::ForCurrentDevice() {
    engine::Application* app = engine::Application::Current();
    if (!app)
        return nullptr;
    auto* library = engine::AssetDatabase::Find<SoundLibrary>(ASSET_NAME);
    if (!library) {
        auto created = std::make_unique<SoundLibrary>();
        created->SetName(ASSET_NAME);
        library = engine::AssetDatabase::Add(std::move(created));
    }
    if (library->loadedDevice != &app->audio())
        library->LoadInto(app->audio());
    return library;
}

engine::ClipId SoundLibrary::Get(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = clips.find(name);
    return it == clips.end() ? engine::ClipId{} : it->second;
}

void SoundLibrary::LoadInto(engine::AudioDevice& device) {
    // Old ids belong to the previous device and must not survive the change.
    clips.clear();
    // Making the sounds is much of the start-up's work; a device that plays nothing is spared it.
    std::vector<engine::AudioClip> made =
        device.MakesSound() ? SoundBank::Build() : SoundBank::Outlines();
    for (const engine::AudioClip& clip : made) {
        clips[clip.Name()] = device.LoadClip(clip);
    }
    // Recorded after loading, so an exception on the way leaves the library due for another load.
    loadedDevice = &device;
}

void SoundLibrary::Wire(SoundManager& manager) const {
    manager.MoneyEarned = Get("MoneyEarned");
    manager.MoneySpent = Get("MoneySpent");
    manager.BGM_Music_1 = Get("MenuMusic");
    manager.BatHitSounds = {Get("BatHit1"), Get("BatHit2"), Get("BatHit3")};
    manager.WicketHitSounds = {Get("WicketHit")};
    manager.AudienceCheerList = {Get("Cheer")};
    manager.AudienceDisappointedList = {Get("Disappointment")};
    manager.AudienceLoopList = {Get("CrowdLoop")};
}
