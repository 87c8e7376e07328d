// Runs the club's business through the UI as a player would between matches: launches every
// hub business and every product the club can afford, then buys every campaign it can afford
// on the campaign board. Each purchase is reported as one line.
#pragma once

#include "engine/ui/test/UiDriver.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

class BusinessAutoplay {
  public:
    // Game seconds a screen or a dialog may take to show.
    static constexpr double STEP_TIMEOUT_SECONDS = 5;
    static constexpr double THINKING_SECONDS = 0.4;
    static constexpr int MAX_SCROLL_STEPS = 80;

    using Report = std::function<void(const std::string& line)>;
    BusinessAutoplay(engine::test::UiDriver& driver, Report report);

    // From any menu screen; returns how many purchases were made.
    int Play();

  private:
    int LaunchBusinesses();
    int LaunchProducts();
    int BuyCampaigns();
    int BuyOnChannel();
    bool OpenTab(int tab, const char* screen);
    bool Confirm();
    void CloseDialogs();
    bool Press(engine::GameObject& target);
    bool ScrollIntoView(engine::GameObject& target);

    engine::test::UiDriver& driver;
    Report report;
};
