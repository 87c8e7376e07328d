// The sponsor selection screen: pages through every sponsor with two arrows, shows what each
// pays and how many fans it asks for, and signs the one the user confirms.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/business/SponsorLogoArt.h"
#include "game/framework/Singleton.h"

#include <string>
#include <vector>

class Sponsor;

class SponsorSelectionController
    : public BrevaneUtils::Boilerplates::Singleton<SponsorSelectionController> {
  public:
    static constexpr float PRESS_SECONDS = 0.15f;
    static constexpr float PRESS_TO = 0.8f;
    static constexpr float DIALOG_DELAY = 0.18f;
    // The tutorial level that stands while the sponsor is chosen.
    static constexpr int SPONSOR_TUTORIAL_LEVEL = 1;

    engine::Ref<engine::Image> sponsorImageField;
    engine::Ref<engine::Text> sponsorNameTextField;
    engine::Ref<engine::Text> sponsorCostTextField;
    engine::Ref<engine::Text> sponsorFansRequiredTextField;
    engine::Ref<engine::GameObject> acceptRejectCanvas;
    engine::Ref<engine::GameObject> acceptButton;
    // Always kept hidden by this screen.
    engine::Ref<engine::GameObject> buyFansButton;
    std::vector<Sponsor*> sponsorsList;
    int index = 0;

    // Shown instead of the accept button while the user has too few fans.
    engine::Ref<engine::GameObject> lockedNotice;
    // Paints the sponsors' logos.
    engine::Ref<SponsorLogoArt> logoArt;
    // Raised where a signed sponsor hands over to the player auction, which the scene data
    // connects: the auction is a team screen, above this one.
    engine::Event<> auctionOpens;

    // This controller sits on the screen's panel, so it hears the dialog's answer only while the
    // screen shows. Instance() finds it only once it has been shown; Find() finds it hidden too.
    static SponsorSelectionController* Find();

    // Fills the list from the sponsor registry, once per screen.
    void Start() override;
    void OnEnable() override;

    void ToggleSponsorSelectCanvas();
    void ToggleSponsorSelectCanvas(bool control);
    void ToggleAcceptRejectCanvas();
    void ToggleAcceptRejectCanvas(bool control);

    void DisplaySponsorName(const std::string& text);
    void DisplaySponsorCost(const std::string& text);
    void DisplaySponsorFans(const std::string& text);
    void DisplaySponsorImage(const engine::Sprite& sprite);
    void DisplaySponsorData(Sponsor& sponsor);

    void OnLeftToggleButtonPressed();
    void OnRightToggleButtonPressed();
    // Shows the sponsor at the wrapped index and offers the accept button when the user
    // qualifies.
    void ToggleSponsorData();
    // The accept button: asks for confirmation.
    void AcceptSponsor();
    // Below 0 wraps to the last sponsor, at or past the end to the first.
    int ClampIndex();
    // The user has at least the shown sponsor's fans (equal is enough).
    bool CanBuySponsor() const;
    bool ComponentAssignedCheck() const;

    void PositiveResponse();

  private:
    Sponsor* Shown() const;
    void ShowAcceptButton(bool show);
    void SignShownSponsor();
    void FlyMoneyFromAcceptButton();
    void HandOverToAuction();
};
