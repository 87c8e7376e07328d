// The menu's one popup service: a message box and a confirmation box above every screen, behind
// one full-screen blocker. An asker asks with Ask and hears only its own answer; the two answer
// events are still raised for every answer, with the asker as the caller.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/Money.h"
#include "game/framework/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A confirmation question: its texts, its picture and how long it waits before it shows. Every
// field has a default, so a question names only what it needs.
struct PopupQuestion {
    std::string content = "";
    std::string header = "";
    std::optional<engine::Sprite> picture = std::nullopt;
    std::string yes = "";
    std::string no = "";
    float delay = 0;
};

class PopupController : public BrevaneUtils::Boilerplates::Singleton<PopupController> {
  public:
    static constexpr float BOX_IN_SECONDS = 0.15f;
    static constexpr float BOX_IN_FROM = 0.8f;
    static constexpr float BOX_OUT_SECONDS = 0.1f;
    static constexpr float BOX_OUT_TO = 0.25f;
    static constexpr float PRESS_SECONDS = 0.15f;
    static constexpr float PRESS_TO = 0.8f;
    // How long a pressed button's answer or close waits, so its press feedback shows.
    static constexpr float ANSWER_DELAY = 0.15f;
    static constexpr const char* DOUBLE_MONEY_HEADER = "WELCOME BACK!";

    engine::Event<engine::Object*> dialogPositiveResponse;
    engine::Event<engine::Object*> dialogNegativeResponse;
    // Raised when the welcome-back earnings have been paid, so whoever holds them forgets them.
    engine::Event<> offlineEarningPaid;
    engine::Ref<engine::GameObject> blockingPanel;
    engine::Ref<engine::GameObject> confirmationCanvas;
    engine::Ref<engine::Text> confirmationMessage;
    engine::Ref<engine::GameObject> dialogCanvas;
    engine::Ref<engine::GameObject> iAPButton;
    engine::Ref<engine::Text> dialogMessage;
    engine::Ref<engine::Text> ConfirmationDBHeaderMessageText;
    engine::Ref<engine::Text> DisplayDBHeaderMessageText;
    engine::Ref<engine::Text> positiveResponseMessageText;
    engine::Ref<engine::Text> negativeResponseMessageText;
    engine::Ref<engine::Image> ImageToShow;
    // Anchored positions of the confirmation text with and without a picture.
    engine::Vec2 MessagePositionWhenImageIsOn;
    engine::Vec2 DefaultMessagePosition;
    engine::Ref<engine::Object> callerObject;
    engine::Ref<engine::Button> PositiveReponseButton;
    engine::Ref<engine::Button> NegativeReponseButton;
    engine::Ref<engine::Button> WatchAdsCloseDialogBoxButton;
    engine::Ref<engine::Button> WatchAdsDialogBoxButton;
    engine::Ref<engine::Button> GeneralCloseDialogBoxButton;
    engine::Ref<engine::Button> NoAdAvailableCloseDialogBoxButton;
    bool ShowMoneyFlyingAnimation = false;
    engine::RoutineHandle PositiveResponseProcessorCache;
    engine::RoutineHandle NegativeResponseProcessorCache;

    void DisplayDialogMessage(const std::string& content, bool showIAP = false,
                              const std::string& headerMessage = "", float delayToAnimate = 0,
                              bool ShowWatchAdsButton = false,
                              bool setShowMoneyFlyingAnimation = false,
                              bool ShowNoAdAvailableCloseDialogBoxButton = false);
    // Nothing shows before the delay has passed.
    void DisplayConfirmationDialogBox(const std::string& content, engine::Object* caller,
                                      const std::string& headerMessage,
                                      const std::optional<engine::Sprite>& spriteToShow,
                                      const std::string& positiveResponseMessage,
                                      const std::string& negativeResponseMessage,
                                      float delayToAnimate = 0);
    // Shows the question for the asker. On an answer the box closes and onYes or onNo runs,
    // only while the asker is alive and enabled and no other question was shown since.
    void Ask(engine::Component& asker, const PopupQuestion& question, std::function<void()> onYes,
             std::function<void()> onNo = {});
    void ToggleOffConfirmationCanvas();
    // The message box's close buttons: closes it 0.15 s later and drops the watch-ad button's
    // run-time listeners, so a later box never replays an old reward.
    void ToggleOffDisplayDialog();
    // The confirmation buttons: the answer is raised 0.15 s after the last press.
    void PositiveResponse();
    void NegativeResponse();
    // Replace the watch-ad button's run-time listeners with one that shows a double-money
    // rewarded ad for a copy of the amount, and report the offer to analytics.
    void SetUpWatchAdsButtonForDoubleReward(
        const BrevaneUtils::Boilerplates::Money& OfflineEarnings);
    // Replace the run-time listeners of the watch-ad close button, or of the no-ad close
    // button, with one that pays the offline earnings.
    void SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(
        const BrevaneUtils::Boilerplates::Money& OfflineEarnings);
    void SetUpNoAdAvailableCloseDialogBoxButtonForOfflineEarning(
        const BrevaneUtils::Boilerplates::Money& OfflineEarnings);
    // Adds the amount to the user's money and refreshes the top bar; the close buttons no longer
    // pay, and a double-money ad still running pays only its second half.
    void GiveOfflineEarning(const BrevaneUtils::Boilerplates::Money& OfflineEarnings);
    // Closes the message box at once, leaving its close buttons usable.
    void SafelyCloseDialogBoxBecauseWeAutoCollectOfflineEarning();

    bool IsDialogShowing() const;
    bool IsConfirmationShowing() const;

    // Tells the player of every save that fails while the box is there to show it.
    void OnEnable() override;
    void OnDisable() override;
    void ShowSaveFailure();

  private:
    struct PendingQuestion {
        engine::Ref<engine::Component> asker;
        std::function<void()> onYes;
        std::function<void()> onNo;
        uint64_t number = 0;
    };

    void PayOnClose(const engine::Ref<engine::Button>& button,
                    const BrevaneUtils::Boilerplates::Money& OfflineEarnings);
    void DisarmOfflineEarning();
    void ShowDoubleRewardAd(const std::shared_ptr<BrevaneUtils::Boilerplates::Money>& amount);
    void PayDoubleReward(BrevaneUtils::Boilerplates::Money& reward);
    void ShowDialogButtons(bool showIAP, bool ShowWatchAdsButton, bool noAdClose);
    void PlaceConfirmationPicture(const std::optional<engine::Sprite>& spriteToShow);
    void PressFeedback(const engine::Ref<engine::Button>& button);
    void BoxIn(engine::GameObject* box, float delay);
    void BoxOut(engine::GameObject* box);
    void ShowBlockingPanel(float delay);
    void HideBlockingPanel();
    engine::Routine CloseDialogRoutine();
    engine::Routine AnswerRoutine(bool positive);
    void Deliver(const PendingQuestion& question, bool positive);

    PendingQuestion pending;
    uint64_t questionsAsked = 0;
    // The welcome-back earnings were paid while a double-money ad ran.
    bool paidWhileAdRuns = false;
};
