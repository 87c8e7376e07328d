// One nation's card on the team selection screen: its flag and name, and the confirmation that
// makes it the user's team.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/FlagArt.h"

#include <string>

class Team;

class TeamSelectionCardController : public engine::Component {
  public:
    static constexpr float PRESS_SECONDS = 0.15f;
    static constexpr float PRESS_TO = 0.8f;
    static constexpr float DIALOG_DELAY = 0.18f;

    engine::Ref<engine::Image> teamSymbol;
    engine::Ref<engine::Text> teamName;
    // Data assets outlive every scene, so a plain pointer.
    Team* teamDataReference = nullptr;
    // Paints the team's flag, the symbol the card and its confirmation show.
    engine::Ref<FlagArt> flagArt;

    void OnEnable() override;

    void DisplayTeamData();
    void DisplayTeamSymbol(const engine::Sprite& symbol);
    void DisplayTeamName(const std::string& name);
    // The card's button: asks the user to confirm the nation.
    void OnButtonClick();
    void PositiveResponse();

  private:
    // The popup's picture frame is square: there the flag sits in a clear square.
    engine::Sprite TeamSymbol(bool square) const;
    std::string NationName() const;
};
