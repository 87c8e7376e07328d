// The hub's two economy lines: what the running campaigns pay each second, and the cheapest
// business, product or campaign the club has not bought yet, with whether it can pay for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/Money.h"

#include <string>
#include <vector>

class Overseer;

class HubEconomyController : public engine::Component {
  public:
    // The ticker pays ten times a second; the lines follow every fifth tick, and each time the
    // hub is shown.
    static constexpr int TICKS_PER_REFRESH = 5;

    struct Offer {
        std::string name;
        BrevaneUtils::Boilerplates::Money cost;
    };

    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::Text> nextText;

    static std::string IncomeLine(const BrevaneUtils::Boilerplates::Money& perSecond);
    // The cheapest offer, and whether the money buys it with some to spare, as the buy buttons
    // ask; a line of its own when nothing is left to buy.
    static std::string NextLine(const std::vector<Offer>& offers,
                                const BrevaneUtils::Boilerplates::Money& money);
    // What the club has not bought: hub businesses and products not launched, and the channels
    // of its launched products that run no campaign now.
    static std::vector<Offer> OffersOf(const Overseer& club);

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

  private:
    int ticks = 0;
};
