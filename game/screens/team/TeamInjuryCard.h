// One card of the injury list: a player's stars, name, injury marks and the fix button with its
// price. It lives only while the screen is open: disabling it removes it from its list.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Player;
class TeamInjuryContentManager;

class TeamInjuryCard : public engine::Component {
  public:
    engine::Ref<TeamInjuryContentManager> TeamInjuryContentManagerRef;
    engine::Ref<engine::Text> starsText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> injuryCostText;
    engine::Ref<engine::GameObject> levelOneInjury;
    engine::Ref<engine::GameObject> levelTwoInjury;
    engine::Ref<engine::GameObject> levelThreeInjury;
    Player* playerSORef = nullptr;

    void DisplayStringData();
    void DisplayInjuryBasedOnLevel();
    // The fix button: asks to confirm the treatment at the shown price.
    void OnButtonPressed();
    void PositiveResponse();

    void OnDisable() override;
};
