// The popup service: which message-box buttons show for which flags, questions asked with a
// handle, the broadcast answers with several askers listening, the answer delay and the two
// boxes' closing.
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "engine/ui/RectTransform.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/ui/PopupController.h"

#include <vector>

namespace shell_test {
namespace {

// Screens that are also something else (a saveable, a singleton) may put another base first, so
// that their own address is not their component's.
struct OtherBase {
    // The int gives this base real size, so an asker that lists it first has its engine::Component
    // part at a different address from its own.
    virtual ~OtherBase() = default;
    int value = 0;
};

// An asker as every screen writes one: listens while enabled, acts only on its own answers.
template <typename... Bases>
class AskerOf : public Bases..., public engine::Component {
  public:
    // The counters go up only after the caller check, so they count answers acted on, not
    // broadcasts heard.
    int yes = 0;
    int no = 0;

    void OnEnable() override {
        // Needs a live popup service, because the instance is used without a null check.
        // MenuFixture asserts one before any test body runs. Both listeners are keyed by this,
        // which is what OnDisable later removes them by.
        PopupController* popup = PopupController::Instance();
        popup->dialogPositiveResponse.Add(this, [this](engine::Object* c) { PositiveResponse(c); });
        popup->dialogNegativeResponse.Add(this, [this](engine::Object* c) { NegativeResponse(c); });
    }
    void OnDisable() override {
        // Unlike OnEnable, this tolerates a missing service, since an asker can be disabled after
        // the popup is gone.
        if (PopupController* popup = PopupController::Instance()) {
            popup->dialogPositiveResponse.Remove(this);
            popup->dialogNegativeResponse.Remove(this);
        }
    }
    void Ask() {
        // Passing this as the caller is what lets the response handlers recognise their own
        // answer. The final 0 is the delay before the box shows.
        PopupController::Instance()->DisplayConfirmationDialogBox("Buy him?", this, "Auction", {},
                                                                  "Yes", "No", 0);
    }
    void PositiveResponse(engine::Object* caller) {
        // The comparison converts this to engine::Object*, so it holds even when another base
        // comes first and the raw addresses differ.
        if (caller != this)
            return;
        // A question asked this way is closed by its asker. If no asker does so, the box stays up,
        // as AnAnswerWithNoAskerLeftChangesNothing shows.
        PopupController::Instance()->ToggleOffConfirmationCanvas();
        ++yes;
    }
    void NegativeResponse(engine::Object* caller) {
        if (caller != this)
            return;
        PopupController::Instance()->ToggleOffConfirmationCanvas();
        ++no;
    }
};

using Asker = AskerOf<>;

class PopupControllerTest : public MenuFixture {
  protected:
    // The new asker listens from its creation, so several made in a row all hear every broadcast,
    // whichever of them asked.
    Asker* MakeAsker(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Asker>();
    }
    // A plain component that asks with a handle and counts what it hears.
    struct Heard {
        int yes = 0;
        int no = 0;
    };
    // The callbacks hold heard by reference, so it has to outlive any answer still to come. The
    // asker is a bare engine::Component with no listeners on the broadcasts, so whatever is
    // counted came through the handle.
    engine::Component* AskWithHandle(const std::string& name, Heard& heard) {
        auto* asker = engine::GameObject::Create(name)->AddComponent<engine::Component>();
        popup->Ask(
            *asker, {.content = "Buy " + name + "?", .header = "Auction", .yes = "Yes", .no = "No"},
            [&heard] { ++heard.yes; }, [&heard] { ++heard.no; });
        return asker;
    }
    // Presses an answer and waits for it to be raised. The answer comes 0.15 s after the press, so
    // the second 0.2 s covers it with 0.05 s to spare, but that is too short for the box itself to
    // have finished closing.
    void Answer(bool yes) {
        Run(0.2);
        if (yes)
            popup->PositiveResponse();
        else
            popup->NegativeResponse();
        Run(0.2);
    }
};

TEST_F(PopupControllerTest, AnAnswerCallsOnlyItsOwnCallbackAndClosesTheBox) {
    // Both answers go through the same popup, so the second pass also proves that a closed box can
    // ask again.
    for (const bool yes : {true, false}) {
        Heard heard;
        AskWithHandle("Card", heard);
        EXPECT_EQ(popup->confirmationMessage->text, "Buy Card?");
        Answer(yes);
        EXPECT_EQ(heard.yes, yes ? 1 : 0) << yes;
        EXPECT_EQ(heard.no, yes ? 0 : 1) << yes;
        EXPECT_FALSE(popup->blockingPanel->activeSelf()) << yes;
        // The blocking panel is already gone at this point, while the box needs a little longer to
        // disappear.
        Run(0.15);
        EXPECT_FALSE(popup->IsConfirmationShowing()) << "the popup closed its own box";
        // A press with no question open. Had the callbacks survived the first answer, the sum
        // below would reach 2.
        popup->PositiveResponse();
        Run(0.3);
        EXPECT_EQ(heard.yes + heard.no, 1) << "a question is answered once";
    }
}

TEST_F(PopupControllerTest, AnAnswerAfterTheAskerIsGoneCallsNothing) {
    struct Case {
        const char* how;
        void (*leave)(engine::Component&);
    };
    const Case cases[] = {
        {"destroyed", [](engine::Component& asker) { engine::Destroy(asker.gameObject()); }},
        {"disabled", [](engine::Component& asker) { asker.gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Heard heard;
        // The asker leaves while its question is still open, before the answer is pressed.
        c.leave(*AskWithHandle("Card", heard));
        Answer(true);
        EXPECT_EQ(heard.yes + heard.no, 0) << c.how;
        EXPECT_TRUE(popup->IsConfirmationShowing()) << c.how << ": nobody closed it";
        // With the asker gone nothing closes the box, so the test does it, and the next case
        // starts from a closed one.
        popup->ToggleOffConfirmationCanvas();
        Run(0.2);
    }
}

TEST_F(PopupControllerTest, TwoAskersInTurnEachGetTheirOwnAnswer) {
    Heard first;
    Heard second;
    AskWithHandle("First", first);
    Answer(true);
    AskWithHandle("Second", second);
    Answer(false);
    EXPECT_EQ(first.yes, 1);
    EXPECT_EQ(first.no, 0);
    EXPECT_EQ(second.yes, 0);
    EXPECT_EQ(second.no, 1);
    // Two questions with no answer in between: the second replaces the first. first.yes therefore
    // stays at the 1 it got from the earlier answer, while second.yes goes from 0 to 1.
    AskWithHandle("First again", first);
    AskWithHandle("Second again", second);
    Answer(true);
    EXPECT_EQ(first.yes, 1) << "the question shown last is the one answered";
    EXPECT_EQ(second.yes, 1);
}

TEST_F(PopupControllerTest, AHandleAnswerIsStillBroadcastWithTheAskerAsCaller) {
    Heard heard;
    std::vector<engine::Object*> callers;
    // The fixture listens under its own address as key, although it is no component, and records
    // each caller it is told of.
    popup->dialogPositiveResponse.Add(this,
                                      [&callers](engine::Object* c) { callers.push_back(c); });
    engine::Component* asker = AskWithHandle("Card", heard);
    Answer(true);
    EXPECT_EQ(callers, std::vector<engine::Object*>{asker});
    EXPECT_EQ(heard.yes, 1);
    // The listener refers to the local vector, so it must be removed before the test returns.
    popup->dialogPositiveResponse.Remove(this);
}

TEST_F(PopupControllerTest, AQuestionAskedTheOldWayDropsTheHandleOfTheOneBefore) {
    Heard heard;
    AskWithHandle("Card", heard);
    Asker* season = MakeAsker("Season");
    // This goes through DisplayConfirmationDialogBox without a handle. If the callbacks of the
    // earlier question were kept, the press below would count in heard as well as in season.
    season->Ask();
    Answer(true);
    EXPECT_EQ(heard.yes, 0);
    EXPECT_EQ(season->yes, 1);
}

// The first three fields are the flags passed in, the other five the buttons expected to show.
struct ButtonCase {
    bool showIAP, watchAd, noAd;
    bool store, plainClose, watch, watchClose, noAdClose;
};

TEST_F(PopupControllerTest, MessageBoxButtonsFollowTheFlags) {
    // All eight combinations of the flags. With noAd set, only its own close button shows,
    // whatever the others say. Without it, the store button follows showIAP and the watch button
    // follows watchAd. The watch-close button shows if either is set, and the plain close button
    // only if neither is.
    const ButtonCase cases[] = {
        {false, false, false, false, true, false, false, false},
        {true, false, false, true, false, false, true, false},
        {false, true, false, false, false, true, true, false},
        {true, true, false, true, false, true, true, false},
        {false, false, true, false, false, false, false, true},
        {true, false, true, false, false, false, false, true},
        {false, true, true, false, false, false, false, true},
        {true, true, true, false, false, false, false, true},
    };
    for (const ButtonCase& c : cases) {
        // A message without the noAd flag leaves this button as it was, so it is hidden by hand to
        // keep one case from leaking into the next.
        popup->NoAdAvailableCloseDialogBoxButton->gameObject()->SetActive(false);
        popup->DisplayDialogMessage("Not enough money.", c.showIAP, "Sorry!", 0, c.watchAd, false,
                                    c.noAd);
        std::string label = "iap " + std::to_string(c.showIAP) + " ad " +
                            std::to_string(c.watchAd) + " no-ad " + std::to_string(c.noAd);
        EXPECT_EQ(popup->iAPButton->activeSelf(), c.store) << label;
        EXPECT_EQ(Shown(popup->GeneralCloseDialogBoxButton), c.plainClose) << label;
        EXPECT_EQ(Shown(popup->WatchAdsDialogBoxButton), c.watch) << label;
        EXPECT_EQ(Shown(popup->WatchAdsCloseDialogBoxButton), c.watchClose) << label;
        EXPECT_EQ(Shown(popup->NoAdAvailableCloseDialogBoxButton), c.noAdClose) << label;
    }
}

TEST_F(PopupControllerTest, TheNoAdCloseButtonKeepsItsStateWhenNotAskedFor) {
    popup->DisplayDialogMessage("Welcome back!", false, "", 0, false, false, true);
    // The second message leaves noAd at its default, which does not hide the button the first one
    // showed. Both close buttons are then visible together.
    popup->DisplayDialogMessage("Confidence Boosted!");
    EXPECT_TRUE(Shown(popup->NoAdAvailableCloseDialogBoxButton));
    EXPECT_TRUE(Shown(popup->GeneralCloseDialogBoxButton));
}

TEST_F(PopupControllerTest, MessageBoxShowsAtOnceWithItsTextsAndClosesAfterItsDelay) {
    popup->DisplayDialogMessage("Not enough money.", false, "Sorry!", 0);
    EXPECT_TRUE(popup->IsDialogShowing());
    EXPECT_TRUE(popup->blockingPanel->activeSelf());
    EXPECT_EQ(popup->dialogMessage->text, "Not enough money.");
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "Sorry!");
    Run(0.2);
    // The close runs in steps: the button stops taking presses at once, the box still shows after
    // 0.1 s, the blocking panel is gone by 0.2 s, and by 0.3 s the box is hidden and the button
    // usable again.
    popup->ToggleOffDisplayDialog();
    EXPECT_FALSE(popup->GeneralCloseDialogBoxButton->interactable());
    Run(0.1);
    EXPECT_TRUE(popup->IsDialogShowing()) << "the close waits for the press feedback";
    Run(0.1);
    EXPECT_FALSE(popup->blockingPanel->activeSelf());
    Run(0.1);
    EXPECT_FALSE(popup->IsDialogShowing());
    EXPECT_TRUE(popup->GeneralCloseDialogBoxButton->interactable());
}

TEST_F(PopupControllerTest, ClosingTheMessageBoxDropsTheWatchAdRewardButKeepsTheLayout) {
    auto& onClick = popup->WatchAdsDialogBoxButton->onClick;
    // Persistent listeners belong to the layout and runtime ones to a single message. This count
    // is the baseline that shows closing removes only the second kind.
    size_t layout = onClick.PersistentCount();
    int rewards = 0;
    onClick.AddListener(this, [&rewards] { ++rewards; });
    popup->DisplayDialogMessage("Double it?", false, "Welcome back", 0, true);
    popup->ToggleOffDisplayDialog();
    // No frame has run since the close, so the reward listener has to be dropped in the call
    // itself, not when the box finally hides.
    EXPECT_EQ(onClick.RuntimeCount(), 0u);
    EXPECT_EQ(onClick.PersistentCount(), layout);
    onClick.Invoke();
    EXPECT_EQ(rewards, 0) << "a later box never replays an old reward";
}

TEST_F(PopupControllerTest, OnlyTheAskerActsOnItsAnswer) {
    Asker* first = MakeAsker("FirstCard");
    Asker* second = MakeAsker("SecondCard");
    second->Ask();
    Run(0.2);
    ASSERT_TRUE(popup->IsConfirmationShowing());
    popup->PositiveResponse();
    Run(0.2);
    EXPECT_EQ(second->yes, 1);
    EXPECT_EQ(first->yes, 0) << "every asker hears the answer, only the caller acts";
    Run(0.15);
    EXPECT_FALSE(popup->IsConfirmationShowing()) << "the asker closed the box";
    first->Ask();
    // Pressed in the same frame as the question, which works because the box was asked for with no
    // delay.
    popup->NegativeResponse();
    Run(0.2);
    EXPECT_EQ(first->no, 1);
    EXPECT_EQ(second->no, 0);
}

template <typename A>
void ListensOnlyWhileEnabled(PopupController& popup, const std::string& name) {
    // Taken before the asker exists, so falling back to this count proves that disabling removed
    // every listener the asker had added.
    const size_t before = popup.dialogPositiveResponse.Count();
    A* asker = engine::GameObject::Create(name)->AddComponent<A>();
    // The asker starts enabled and each round ends enabled, so it has subscribed four times by the
    // time it asks. A listener left over from any round would make it count the answer more than
    // once.
    for (int i = 0; i < 3; ++i) {
        asker->gameObject()->SetActive(false);
        EXPECT_EQ(popup.dialogPositiveResponse.Count(), before) << name;
        EXPECT_EQ(popup.dialogNegativeResponse.Count(), before) << name;
        asker->gameObject()->SetActive(true);
    }
    asker->Ask();
    popup.NegativeResponse();
    MenuFixture::Run(0.3);
    EXPECT_EQ(asker->no, 1) << name << " heard its answer once";
    asker->gameObject()->SetActive(false);
}

TEST_F(PopupControllerTest, AnAskerListensOnlyWhileEnabledAndOnceHoweverOftenReenabled) {
    ListensOnlyWhileEnabled<Asker>(*popup, "Plain");
    // Here the asker's own address is not that of its component part, so adding, removing and the
    // caller check must all still agree on who it is.
    ListensOnlyWhileEnabled<AskerOf<OtherBase>>(*popup, "AnotherBaseFirst");
}

TEST_F(PopupControllerTest, ASecondPressWithinTheDelayRaisesOneAnswerAfterTheLastPress) {
    Asker* asker = MakeAsker("Card");
    asker->Ask();
    Run(0.2);
    popup->PositiveResponse();
    Run(0.1);
    // The second press restarts the wait. With presses at 0 and 0.1 s the answer is due at 0.25 s:
    // nothing has come at 0.2 s, and it has by 0.27 s. Counting from the first press would have
    // raised it at 0.15 s.
    popup->PositiveResponse();
    Run(0.1);
    EXPECT_EQ(asker->yes, 0) << "0.15 s after the last press, not the first";
    Run(0.07);
    EXPECT_EQ(asker->yes, 1);
    // Long enough for a leftover answer from the first press to show up as a second count.
    Run(0.3);
    EXPECT_EQ(asker->yes, 1);
}

TEST_F(PopupControllerTest, AnAnswerWithNoAskerLeftChangesNothing) {
    Asker* asker = MakeAsker("Gone");
    asker->Ask();
    // Disabling removes the asker's listeners, so the broadcast still goes out but reaches nobody
    // who would act or close the box.
    asker->gameObject()->SetActive(false);
    popup->PositiveResponse();
    Run(0.3);
    EXPECT_EQ(asker->yes, 0);
    EXPECT_TRUE(popup->IsConfirmationShowing()) << "nobody closed it";
}

TEST_F(PopupControllerTest, NothingOfTheConfirmationShowsBeforeItsDelay) {
    Asker* asker = MakeAsker("Card");
    PopupController::Instance()->DisplayConfirmationDialogBox("Sure?", asker, "Season", {}, "Play",
                                                              "Wait", 0.3f);
    Run(0.2);
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_FALSE(popup->blockingPanel->activeSelf());
    // Brings the total to 0.32 s, two frames past the 0.3 s delay.
    Run(0.12);
    EXPECT_TRUE(popup->IsConfirmationShowing());
    EXPECT_TRUE(popup->blockingPanel->activeSelf());
    EXPECT_EQ(popup->positiveResponseMessageText->text, "Play");
    EXPECT_EQ(popup->negativeResponseMessageText->text, "Wait");
    EXPECT_EQ(popup->callerObject.Get(), asker);
}

TEST_F(PopupControllerTest, APictureMovesTheTextAndTheNextConfirmationMovesItBack) {
    Asker* asker = MakeAsker("Card");
    auto* message = popup->confirmationMessage->GetComponent<engine::RectTransform>();
    popup->DisplayConfirmationDialogBox("Launch it?", asker, "Merchandise",
                                        engine::Sprite{.name = "Cap"}, "Launch", "Cancel");
    // Picture and text position are checked without running a frame, so the call has to set them
    // itself.
    EXPECT_TRUE(popup->ImageToShow->gameObject()->activeSelf());
    EXPECT_EQ(popup->ImageToShow->sprite.name, "Cap");
    EXPECT_EQ(message->anchoredPosition(), popup->MessagePositionWhenImageIsOn);
    // An empty sprite means no picture. The message position must be put back explicitly, or the
    // text would stay where the picture had pushed it.
    popup->DisplayConfirmationDialogBox("Buy him?", asker, "Auction", {}, "Yes", "No");
    EXPECT_FALSE(popup->ImageToShow->gameObject()->activeSelf());
    EXPECT_EQ(message->anchoredPosition(), popup->DefaultMessagePosition);
}

TEST_F(PopupControllerTest, TheOfflineEarningsCloseButtonsPayTheLatestAmountOnce) {
    test_support::UserClub club;
    club.OpenUserClub(nullptr, Nationality::None);
    Overseer& user = club.user;
    user.money.AddToEconomy(std::uint64_t{100});
    BrevaneUtils::Boilerplates::Money first;
    first.AddToEconomy(std::uint64_t{500});
    BrevaneUtils::Boilerplates::Money second;
    second.AddToEconomy(std::uint64_t{300});
    popup->SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(first);
    // Replaces the first set-up instead of adding to it. The press below takes the balance from
    // 100 to 400; paying both amounts would give 900.
    popup->SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(second);
    // Changes the amount after it was handed over. The payment must still be 300, so the popup has
    // to keep its own copy.
    second.AddToEconomy(std::uint64_t{1000});
    popup->WatchAdsCloseDialogBoxButton->onClick.Invoke();
    EXPECT_EQ(user.money.InternalNumber(), 400) << "the amount set up last, as it was then";
    popup->WatchAdsCloseDialogBoxButton->onClick.Invoke();
    EXPECT_EQ(user.money.InternalNumber(), 400) << "a later message's close button pays nothing";
    // Both buttons now offer the same 500. The first press takes 400 to 900 and must cancel the
    // other button's payment too, otherwise the second press would make it 1400.
    popup->SetUpNoAdAvailableCloseDialogBoxButtonForOfflineEarning(first);
    popup->SetUpWatchAdsCloseDialogBoxButtonForOfflineEarning(first);
    popup->NoAdAvailableCloseDialogBoxButton->onClick.Invoke();
    popup->WatchAdsCloseDialogBoxButton->onClick.Invoke();
    EXPECT_EQ(user.money.InternalNumber(), 900) << "one payment for both buttons";
    // Checks that the label starts with the new balance. No frame has run since the payment, so
    // paying must refresh the text directly.
    EXPECT_EQ(Find("MoneyText")->GetComponent<engine::Text>()->text.rfind("$900", 0), 0u);
}

TEST_F(PopupControllerTest, TheNegativeAnswerLogsItsCaller) {
    LogCapture log;
    MakeAsker("InjuryCard")->Ask();
    // The line is expected without running a frame, so it is written at the press and not when the
    // answer is raised 0.15 s later.
    popup->NegativeResponse();
    EXPECT_TRUE(log.Has("TRY TO CLOSEInjuryCard 0.15"));
}

}  // namespace
}  // namespace shell_test
