// The team management screen: the confidence list, and the injury list below it when some XI
// player was injured at opening; without injuries the confidence panel takes the room.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Money.h"
#include "game/framework/Singleton.h"

#include <vector>

class Player;
class PlayerAuctionController;
class TeamConfidenceContentManager;
class TeamInjuryContentManager;

class TeamManagementController
    : public BrevaneUtils::Boilerplates::Singleton<TeamManagementController> {
  public:
    engine::Ref<TeamConfidenceContentManager> teamConfidenceContentManager;
    engine::Ref<TeamInjuryContentManager> teamInjuryContentManager;
    engine::Ref<engine::GameObject> TeamInjuryCanvasRef;
    engine::Ref<engine::RectTransform> TeamConfidenceCanvasRectRef;
    engine::Ref<engine::RectTransform> TeamConfidenceScrollRect;
    engine::Vec2 TeamConfidenceCanvasOGPos;
    float TeamConfidenceCanvas_OGHeightVal = 0;
    engine::Vec2 TeamConfidenceCanvasResizedPos;
    float TeamConfidenceCanvas_ResizedHeightVal = 0;
    // The XI's confidence as a share of its highest, which a match start needs at 60 %.
    engine::Ref<engine::Text> teamConfidenceText;
    engine::Ref<engine::GameObject> confidenceChip;
    // Shown instead of the confidence while the XI is short of eleven.
    engine::Ref<engine::GameObject> auctionButton;
    // The menu's auction, which is not enabled, and so not the singleton, until first opened.
    engine::Ref<PlayerAuctionController> auction;

    // The screen's entry action, on every opening.
    void DisplayTeamManagementData();
    void ResizeRepositionConfidencePanel(bool change);
    void SetUpTeamConfidenceContentManager();
    void SetUpTeamInjuryContentManager();
    void UpdateTeamConfidence();
    void ShowAuctionIfShort();
    // Opens the auction over this screen to fill the XI.
    void OpenAuction();
    // The XI's confidence in percent of its highest, truncated as the start check counts it.
    static int TeamConfidencePercent();

    void OnEnable() override;

    // The user's playing XI; empty without a club.
    static const std::vector<Player*>& PlayingXI();
    // Takes a care price from the user's money, shows the new amount and saves the club.
    static void Spend(const BrevaneUtils::Boilerplates::Money& cost);
    // Whether the user's money falls short of the price.
    static bool CannotAfford(const BrevaneUtils::Boilerplates::Money& cost);
};
