// A company that pays the user's club once for a deal, offered only to clubs with enough fans.
#pragma once

#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/IMediatorComponent.h"
#include "game/framework/MonoScriptableObject.h"
#include "game/roster/SponsorLogo.h"

#include <string>

class Overseer;

class Sponsor : public BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObject,
                public BrevaneUtils::Boilerplates::IMediatorComponent<Sponsor> {
  public:
    SponsorLogo sponsorSprite;
    // Also the key by which the save file names the sponsor.
    std::string sponsorName;
    // Authored in human scale; the integers are built when the registry is prepared.
    BrevaneUtils::Boilerplates::Money sponsorMoney;
    BrevaneUtils::Boilerplates::Followers sponsorFollowerUnlock;
    // Data assets outlive every scene, so a plain pointer; none until a deal is made.
    Overseer* overseerToBeSponsored = nullptr;

    ~Sponsor() override;

    void AddToMediatorRegistry(BrevaneUtils::Boilerplates::HashSet<Sponsor*>& registry) override;
    void AwakeCallback() override;
    void OnDisableCallback() override;
};
