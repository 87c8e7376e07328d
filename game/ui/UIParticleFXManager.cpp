// Creating, placing and pooling the particle bursts.
#include "game/ui/UIParticleFXManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/SoundManager.h"

// Creates particle bursts from effect templates, places them and starts them, some with a money
// sound. The Throw and Fly methods make a fresh burst that destroys itself when finished, while
// the GetPFX methods reuse idle bursts from a pool and add a new one when all are busy. Both ways
// go through Create, which copies the template and decides whether the burst outlives its run.
// Start puts one unplayed burst in the notes pool, ready for the first request.
void UIParticleFXManager::Start() {
    NotesBlastAndFallPFX_List.push_back(Create(NotesBlastAndFallPFX, gameObject(), true));
}

// The sound comes from ThrowNotes alone, so the pair plays it once.
void UIParticleFXManager::ThrowCoinsAndNotes(engine::Vec2 point) {
    ThrowCoins(point);
    ThrowNotes(point);
}

// The returned burst destroys its object when it finishes, so callers should not keep the raw
// pointer beyond that.
UIParticleBurst* UIParticleFXManager::ThrowCoins(engine::Vec2 point) {
    return Spawn(CoinBlastAndFallPFX, point, nullptr);
}

UIParticleBurst* UIParticleFXManager::ThrowNotes(engine::Vec2 point) {
    UIParticleBurst* burst = Spawn(NotesBlastAndFallPFX, point, nullptr);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMoneySpentSound();
    return burst;
}

UIParticleBurst* UIParticleFXManager::FlyMoneyStackUp(engine::Vec2 point,
                                                      engine::GameObject* parent) {
    UIParticleBurst* burst = Spawn(MoneyStackFlyingUpPFX, point, parent);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMoneyEarnedSound();
    return burst;
}

UIParticleBurst* UIParticleFXManager::FlyFollowersStackUp(engine::Vec2 point,
                                                          engine::GameObject* parent) {
    return Spawn(FollowersStackFlyingUpPFX, point, parent);
}

// The burst is not moved to a point: it plays from the middle of Parent, or of the manager's own
// object if Parent is null.
UIParticleBurst* UIParticleFXManager::ThrowMoneyStack(engine::GameObject* Parent) {
    UIParticleBurst* burst = Create(MoneyStackFallingDownPFX, Parent, false);
    burst->Play();
    return burst;
}

// Draws on the same notes template and pool that Start fills, and plays no sound.
UIParticleBurst* UIParticleFXManager::GetPFX_MoneyStack(engine::Vec2 point) {
    return FromPool(NotesBlastAndFallPFX_List, NotesBlastAndFallPFX, point);
}

UIParticleBurst* UIParticleFXManager::GetPFX_Coins(engine::Vec2 point) {
    return FromPool(CoinBlastAndFallPFX_List, CoinBlastAndFallPFX, point);
}

UIParticleBurst* UIParticleFXManager::Create(const ParticleBurstDef& def,
                                             engine::GameObject* parent, bool pooled) {
    engine::GameObject* object =
        engine::UiFactory::CreateUiObject(parent ? parent : gameObject(), "ParticleBurst",
                                          engine::RectDef::At({0.5f, 0.5f}, {}, {0, 0}));
    auto* burst = object->AddComponent<UIParticleBurst>();
    burst->def = def;
    // A pooled burst must survive its end so that FromPool can hand it out again; the others clean
    // up after themselves.
    burst->destroyWhenFinished = !pooled;
    return burst;
}

UIParticleBurst* UIParticleFXManager::Spawn(const ParticleBurstDef& def, engine::Vec2 point,
                                            engine::GameObject* parent) {
    UIParticleBurst* burst = Create(def, parent, false);
    // The particles are children of the burst's object, so placing that object places the whole
    // effect.
    MoveTo(*burst, point);
    burst->Play();
    return burst;
}

UIParticleBurst* UIParticleFXManager::FromPool(Pool& pool, const ParticleBurstDef& def,
                                               engine::Vec2 point) {
    // Bursts destroyed from outside leave empty references; dropping them first lets the loop use
    // each entry without a check.
    std::erase_if(pool, [](const engine::Ref<UIParticleBurst>& entry) { return !entry; });
    for (const engine::Ref<UIParticleBurst>& entry : pool) {
        // A burst still in flight is passed over, so an earlier effect is not cut short. With two
        // entries both busy, the pool grows to three.
        if (entry->isEmitting())
            continue;
        entry->Stop();
        MoveTo(*entry, point);
        entry->Play();
        return entry.Get();
    }
    UIParticleBurst* burst = Create(def, gameObject(), true);
    MoveTo(*burst, point);
    burst->Play();
    // Stored only after it has started, so the next request sees it as busy until its particles
    // are done.
    pool.push_back(burst);
    return burst;
}

// Does nothing for a burst without a RectTransform, which then plays where it is.
void UIParticleFXManager::MoveTo(UIParticleBurst& burst, engine::Vec2 point) {
    if (auto* rect = burst.GetComponent<engine::RectTransform>())
        rect->SetUiPosition(point);
}
