// The desktop's own rewarded ad: a full-screen card showing one of the game's tips, a countdown,
// a skip button while it runs and a close button once it has run out. Only a card watched to
// the end earns its reward; skipping, quitting or a second show earn nothing. A card never
// follows the player into another scene: it closes when its scene goes, with the reward only if
// it had run out by then. The countdown runs on real time and waits while the application is
// paused.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

struct HouseAdCard {
    std::string heading;
    std::string line;
};

class HouseAdOverlay : public engine::Component {
  public:
    static constexpr const char* REWARD_EARNED = "Reward earned!";

    struct Callbacks {
        std::function<void()> opening;
        std::function<void()> earned;
        std::function<void()> closed;
    };

    // Set by the scene data.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> headingText;
    engine::Ref<engine::Text> lineText;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Button> closeButton;
    float seconds = 5;
    std::vector<HouseAdCard> cards;

    // False, calling nothing, when a card is already showing or the overlay is not built.
    bool Show(Callbacks callbacks);
    bool IsShowing() const { return showing; }
    bool HasRunOut() const { return earned; }
    float RemainingSeconds() const { return remaining; }
    const HouseAdCard& CurrentCard() const { return card; }

    // The skip button: closes without the reward.
    void Skip();
    // The close button, shown once the countdown has run out.
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void PickCard();
    void ShowCountdown();
    void RunOut();
    void CloseWithItsScene();
    void Finish();

    Callbacks pending;
    HouseAdCard card;
    float remaining = 0;
    bool showing = false;
    bool earned = false;
    bool paused = false;
};
