// Spawns the money-themed particle bursts at points of the UI, with their sounds.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/Singleton.h"
#include "game/ui/UIParticleBurst.h"

#include <vector>

namespace engine {
class GameObject;
}

class UIParticleFXManager : public BrevaneUtils::Boilerplates::Singleton<UIParticleFXManager> {
  public:
    using Pool = std::vector<engine::Ref<UIParticleBurst>>;

    ParticleBurstDef MoneyStackFallingDownPFX;
    ParticleBurstDef NotesBlastAndFallPFX;
    ParticleBurstDef CoinBlastAndFallPFX;
    ParticleBurstDef MoneyStackFlyingUpPFX;
    ParticleBurstDef FollowersStackFlyingUpPFX;
    Pool MoneyStackFallingDownPFX_List;
    Pool NotesBlastAndFallPFX_List;
    Pool CoinBlastAndFallPFX_List;
    Pool MoneyStackFlyingUpPFX_List;
    Pool FollowersStackFlyingUpPFX_List;

    // Makes one banknote burst in advance.
    void Start() override;

    // Points are in UI space; effects go under the manager unless a parent is given.
    UIParticleBurst* ThrowCoins(engine::Vec2 point);
    UIParticleBurst* ThrowNotes(engine::Vec2 point);
    // The burst of money spent: coins and notes from one point.
    void ThrowCoinsAndNotes(engine::Vec2 point);
    UIParticleBurst* FlyMoneyStackUp(engine::Vec2 point, engine::GameObject* parent = nullptr);
    UIParticleBurst* FlyFollowersStackUp(engine::Vec2 point, engine::GameObject* parent = nullptr);
    UIParticleBurst* ThrowMoneyStack(engine::GameObject* Parent);
    // Reuse the first idle effect of the banknote pool or the coin pool, or grow the pool.
    UIParticleBurst* GetPFX_MoneyStack(engine::Vec2 point);
    UIParticleBurst* GetPFX_Coins(engine::Vec2 point);

  private:
    UIParticleBurst* Create(const ParticleBurstDef& def, engine::GameObject* parent, bool pooled);
    UIParticleBurst* Spawn(const ParticleBurstDef& def, engine::Vec2 point,
                           engine::GameObject* parent);
    UIParticleBurst* FromPool(Pool& pool, const ParticleBurstDef& def, engine::Vec2 point);
    static void MoveTo(UIParticleBurst& burst, engine::Vec2 point);
};
