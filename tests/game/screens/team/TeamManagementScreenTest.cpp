// The team management screen: its cards, buying boosts and treatments at the band edges, the
// two rewarded-ad buttons, and the panels' layout with and without injuries.
#include "tests/game/screens/team/TeamCareFixture.h"

#include "game/services/AnalyticsHelper.h"

namespace shell_test {
namespace {

using BrevaneUtils::Boilerplates::Money;

// Runs on the shared fixture unchanged. The tests set player fields first and then call
// OpenTeamScreen, so that the cards are filled from those values.
class TeamManagementScreenTest : public TeamCareFixture {};

TEST_F(TeamManagementScreenTest, ACardShowsItsPlayerAndTheBoostPrice) {
    // The fraction is there on purpose: the text drops it without rounding, so 55.7 reads "55/80",
    // while the slider keeps 55.7 exactly.
    players[0]->playerCurrentConfidence = 55.7f;
    OpenTeamScreen();
    ASSERT_EQ(screen->teamConfidenceContentManager->CardsList.size(), 11u);
    TeamConfidenceCard* card = ConfidenceCard(0);
    EXPECT_EQ(card->playerNameText->text, "Player 1");
    EXPECT_EQ(card->starsText->text, "3");
    EXPECT_EQ(card->confidenceValueText->text, "55/80");
    EXPECT_FLOAT_EQ(card->confidenceSlider->maxValue(), 80);
    EXPECT_FLOAT_EQ(card->confidenceSlider->value(), 55.7f);
    EXPECT_EQ(card->boostCostText->text,
              "$" + players[0]->CalculateConfidenceBoostCost().GetFormattedString());
}

// Each case goes through the whole purchase on the first card: set the confidence, set the money
// relative to the price, press, answer if asked, then check money, dialog, confidence and button
// text.
TEST_F(TeamManagementScreenTest, BoostsAtTheBandEdges) {
    struct Case {
        float confidence;
        // Money held beyond the price: 0 is exactly enough, -1 is one unit short.
        long moneyLessCost;
        bool asks;
        const char* dialog;
        float after;
    };
    // A boost adds 10 and stops at the player's maximum of 80, so 50 becomes 60 but 75 and 79.5
    // both become 80. A player already at 80 is asked nothing and told nothing, however much money
    // there is.
    const Case cases[] = {
        {50, 0, true, "Confidence Boosted!", 60},
        {50, -1, false, "Not enough money", 50},
        {75, 5, true, "Confidence Boosted!", 80},
        {79.5f, 0, true, "Confidence Boosted!", 80},
        {80, 1000000, false, "", 80},
        {40, 0, true, "Confidence Boosted!", 50},
    };
    OpenTeamScreen();
    for (const Case& c : cases) {
        Player* player = players[0].get();
        player->playerCurrentConfidence = c.confidence;
        TeamConfidenceCard* card = ConfidenceCard(0);
        // The confidence was written straight to the player while the screen was open, so the card
        // has to be refreshed before it is pressed.
        card->UpdateRealtimeConfidenceData();
        // Taken before the press, so the checks below use the price at the starting confidence and
        // not one worked out after the boost.
        Money cost = player->CalculateConfidenceBoostCost();
        Money money;
        // A separate copy, because money is changed next while cost is still needed for the
        // question's text and for the sum left over.
        cost.DeepCopyTo(money);
        // The amounts are passed as unsigned, so the sign picks the operation and only the
        // magnitude is cast: -1 becomes a subtraction of 1.
        if (c.moneyLessCost >= 0) {
            money.AddToEconomy(static_cast<uint64_t>(c.moneyLessCost));
        } else {
            money.SubtractFromEconomy(static_cast<uint64_t>(-c.moneyLessCost));
        }
        SetUserMoney(money);
        // Blanks the message left by the case before. Without this the case at 80, which expects
        // no dialog, would still find the earlier "Confidence Boosted!".
        popup->DisplayDialogMessage("", false, "", 0);
        card->OnButtonPressed();
        EXPECT_EQ(popup->IsConfirmationShowing(), c.asks) << c.confidence;
        if (c.asks) {
            EXPECT_EQ(popup->confirmationMessage->text,
                      "Boost Confidence By 10\n For $" + cost.GetFormattedStringLongForm(0) + "?");
            EXPECT_EQ(popup->ConfirmationDBHeaderMessageText->text, "BOOST?");
            Answer(true);
            Money left;
            money.DeepCopyTo(left);
            left.SubtractFromEconomy(cost);
            EXPECT_EQ(user.money.InternalNumber(), left.InternalNumber()) << "the full price";
        } else {
            // A refused press must leave the money exactly as it was, both when it is one unit
            // short and when the player is already full.
            EXPECT_EQ(user.money.InternalNumber(), money.InternalNumber()) << c.confidence;
        }
        EXPECT_EQ(popup->dialogMessage->text, c.dialog) << c.confidence;
        EXPECT_FLOAT_EQ(player->playerCurrentConfidence, c.after) << c.confidence;
        const bool maxed = c.after >= 80;
        // Compares two truths, so it fails both when a full player still shows a price and when a
        // player below 80 is marked as maxed out.
        EXPECT_EQ(card->boostCostText->text == TeamConfidenceCard::MAXED_OUT, maxed) << c.after;
    }
}

TEST_F(TeamManagementScreenTest, AnsweringOneCardsQuestionChangesOnlyThatCard) {
    OpenTeamScreen();
    // 70 of 80 is 87.5 percent, and the text shows the whole part only.
    EXPECT_EQ(screen->teamConfidenceText->text, "87%") << "70 of 80 for each";
    // Plenty for a boost, so both presses lead to a question and not to the refusal for lack of
    // money.
    SetMoney(user.money, 1000000000);
    // This question is declined before the next card asks. If card 2 still waited for an answer,
    // the yes given to card 3 would boost player 2 as well.
    ConfidenceCard(2)->OnButtonPressed();
    Answer(false);
    EXPECT_FALSE(popup->IsConfirmationShowing());
    ConfidenceCard(3)->OnButtonPressed();
    Answer(true);
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_FLOAT_EQ(players[i]->playerCurrentConfidence, i == 3 ? 80 : 70) << i;
    // Ten players at 70 and one at 80 make 780 of 880, about 88.6 percent, again cut to the whole
    // part.
    EXPECT_EQ(screen->teamConfidenceText->text, "88%") << "780 of 880";
}

TEST_F(TeamManagementScreenTest, TreatingAPlayerRemovesHisCardButKeepsThePanelUntilReopened) {
    Player* hurt = players[4].get();
    hurt->injuryLevel = PlayerInjuryLevel::LevelTwo;
    OpenTeamScreen();
    ASSERT_TRUE(InjuryPanelShown());
    ASSERT_EQ(InjuryCards().size(), 1u);
    TeamInjuryCard* card = InjuryCards()[0].Get();
    // Worked out while the player is still hurt, since the treatment resets the injury level that
    // is being paid for.
    Money cost = hurt->CalculateInjuryTreatmentCost();
    EXPECT_EQ(card->injuryCostText->text, "$" + cost.GetFormattedString());
    // Exactly the price, so the treatment is allowed at the edge and the balance afterwards must
    // be 0.
    SetUserMoney(cost);
    card->OnButtonPressed();
    EXPECT_EQ(popup->confirmationMessage->text,
              "Fix Injury \nFor " + cost.GetFormattedStringLongForm(0) + "?");
    EXPECT_EQ(popup->positiveResponseMessageText->text, "FIX!");
    Answer(true);
    EXPECT_EQ(hurt->injuryLevel, PlayerInjuryLevel::NoInjury);
    EXPECT_EQ(user.money.InternalNumber(), 0);
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "CONGRATULATIONS!");
    EXPECT_EQ(popup->dialogMessage->text, "Injuries fixed!");
    // The treated player's card is gone from the list by now, so the card pointer taken above must
    // not be used from here on.
    EXPECT_TRUE(InjuryCards().empty());
    EXPECT_TRUE(InjuryPanelShown()) << "empty until the screen is opened again";
    // Opening again is what decides afresh whether the injury panel is shown; with nobody hurt the
    // confidence list takes the resized height.
    OpenTeamScreen();
    EXPECT_FALSE(InjuryPanelShown());
    EXPECT_FLOAT_EQ(screen->TeamConfidenceScrollRect->size().y,
                    screen->TeamConfidenceCanvas_ResizedHeightVal);
}

TEST_F(TeamManagementScreenTest, ATreatmentBeyondTheMoneyIsRefused) {
    players[0]->injuryLevel = PlayerInjuryLevel::LevelThree;
    OpenTeamScreen();
    Money cost = players[0]->CalculateInjuryTreatmentCost();
    // One unit below the price, the largest sum that must still be refused. The refusal comes in
    // place of the question, so no confirmation opens.
    cost.SubtractFromEconomy(static_cast<uint64_t>(1));
    SetUserMoney(cost);
    InjuryCards()[0]->OnButtonPressed();
    EXPECT_FALSE(popup->IsConfirmationShowing());
    EXPECT_EQ(popup->dialogMessage->text, "Not enough money");
    EXPECT_TRUE(popup->iAPButton->activeSelf()) << "the store is offered";
    EXPECT_EQ(players[0]->injuryLevel, PlayerInjuryLevel::LevelThree);
}

// The marks add up and do not replace each other: level two lights the first and second mark but
// not the third.
TEST_F(TeamManagementScreenTest, InjuryMarksFollowTheLevel) {
    players[0]->injuryLevel = PlayerInjuryLevel::LevelOne;
    players[1]->injuryLevel = PlayerInjuryLevel::LevelTwo;
    players[2]->injuryLevel = PlayerInjuryLevel::LevelThree;
    OpenTeamScreen();
    ASSERT_EQ(InjuryCards().size(), 3u);
    for (int level = 1; level <= 3; ++level) {
        // The three injured players are the first three in the XI and the cards keep that order,
        // so the card for a level sits at index level - 1.
        TeamInjuryCard* card = InjuryCards()[static_cast<size_t>(level - 1)].Get();
        EXPECT_EQ(card->levelOneInjury->activeSelf(), level > 0) << level;
        EXPECT_EQ(card->levelTwoInjury->activeSelf(), level > 1) << level;
        EXPECT_EQ(card->levelThreeInjury->activeSelf(), level > 2) << level;
    }
}

TEST_F(TeamManagementScreenTest, ClosingTheScreenDropsTheInjuryCardsAndKeepsTheConfidenceCards) {
    players[0]->injuryLevel = PlayerInjuryLevel::LevelOne;
    OpenTeamScreen();
    TeamConfidenceCard* first = ConfidenceCard(0);
    // Held through a Ref and not a plain pointer, because the card is destroyed below and the Ref
    // then tests false, where a plain pointer would dangle.
    engine::Ref<TeamInjuryCard> injury = InjuryCards()[0];
    PressTab(HOME_TAB);
    EXPECT_FALSE(injury) << "destroyed with the closing";
    players[1]->injuryLevel = PlayerInjuryLevel::LevelTwo;
    OpenTeamScreen();
    // The same pointer as before the closing, so the confidence cards are reused and not rebuilt
    // when the line-up has not changed.
    EXPECT_EQ(ConfidenceCard(0), first);
    EXPECT_EQ(screen->teamConfidenceContentManager->CardsList.size(), 11u);
    EXPECT_EQ(InjuryCards().size(), 2u);
    // Counting the parent's children as well as the list shows that the first card's object did
    // not stay behind in the panel.
    EXPECT_EQ(screen->teamInjuryContentManager->contentParentObject->childCount(), 2u);
}

// The change in size of the XI between two openings is what matters here: five cards must give way
// to eleven, where adding to them would leave sixteen.
TEST_F(TeamManagementScreenTest, AShortXIGetsItsCardsMadeAgainNotAddedTo) {
    team.playingXI.resize(5);
    OpenTeamScreen();
    EXPECT_EQ(screen->teamConfidenceContentManager->CardsList.size(), 5u);
    for (size_t i = 5; i < players.size(); ++i)
        team.playingXI.push_back(players[i].get());
    OpenTeamScreen();
    // Lets some frames pass before the children are counted, so removals that wait for a later
    // frame are done by then.
    Run(0.05);
    EXPECT_EQ(screen->teamConfidenceContentManager->CardsList.size(), 11u);
    EXPECT_EQ(screen->teamConfidenceContentManager->contentParentObject->childCount(), 11u);
}

TEST_F(TeamManagementScreenTest, BoostAllByAdTopsEveryPlayerUp) {
    players[0]->playerCurrentConfidence = 40;
    AddToXI(95, 70);
    // Takes players[1] out of the line-up while he stays in players. The checks below therefore
    // walk team.playingXI, whose order also matches the cards.
    team.playingXI.erase(team.playingXI.begin() + 1);
    OpenTeamScreen();
    ASSERT_TRUE(ads->IsRewardedAdAvailable());
    screen->teamConfidenceContentManager->BoostAllVideoAdCall();
    WatchToTheEnd();
    for (size_t i = 0; i < team.playingXI.size(); ++i) {
        Player* player = team.playingXI[i];
        // The ad fills each player to his own maximum, with 100 as the upper limit, instead of
        // adding the 10 of a paid boost: player 0 goes from 40 straight to the top.
        EXPECT_FLOAT_EQ(
            player->playerCurrentConfidence,
            static_cast<float>(std::min(100, player->GetMaximumValueOfConfidenceRange())))
            << i;
        EXPECT_EQ(ConfidenceCard(i)->boostCostText->text, TeamConfidenceCard::MAXED_OUT) << i;
    }
}

TEST_F(TeamManagementScreenTest, EachAdIsReportedWhenStartedAndWhenEarned) {
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsHelper>();
    // Someone has to be hurt, because with nobody injured the fix-all call starts no ad and there
    // would be no third event.
    players[0]->injuryLevel = PlayerInjuryLevel::LevelOne;
    OpenTeamScreen();
    screen->teamConfidenceContentManager->BoostAllVideoAdCall();
    WatchToTheEnd();
    Run(0.05);
    screen->teamInjuryContentManager->FullHealVideoAdCall();
    // Skips the second ad where the first was watched through. That gives two events for the boost
    // and one for the fix, three in all.
    Overlay()->skipButton->onClick.Invoke();
    const auto events = analytics->customEvents().File().ReadAll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "BoostAll");
    EXPECT_EQ(events[0]["parameters"]["BoostAll_Call"], "Initiated");
    EXPECT_EQ(events[1]["parameters"]["BoostAll_Call"], "Successful");
    EXPECT_EQ(events[2]["event"], "FixAll");
    EXPECT_EQ(events[2]["parameters"]["FixAll_Call"], "Initiated")
        << "a skipped ad is not a success";
}

TEST_F(TeamManagementScreenTest, FixAllByAdHealsEveryoneAndEmptiesTheList) {
    players[0]->injuryLevel = PlayerInjuryLevel::LevelTwo;
    players[6]->injuryLevel = PlayerInjuryLevel::LevelThree;
    OpenTeamScreen();
    screen->teamInjuryContentManager->FullHealVideoAdCall();
    WatchToTheEnd();
    EXPECT_EQ(players[0]->injuryLevel, PlayerInjuryLevel::NoInjury);
    EXPECT_EQ(players[6]->injuryLevel, PlayerInjuryLevel::NoInjury);
    EXPECT_TRUE(InjuryCards().empty());
    EXPECT_EQ(screen->teamInjuryContentManager->contentParentObject->childCount(), 0u);
}

// With nobody to heal the call ends before any ad, so the user neither watches one for nothing nor
// gets a message.
TEST_F(TeamManagementScreenTest, FixAllWithNobodyInjuredDoesNothing) {
    OpenTeamScreen();
    screen->teamInjuryContentManager->FullHealVideoAdCall();
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_FALSE(popup->IsDialogShowing());
}

TEST_F(TeamManagementScreenTest, AnAdRewardAfterTheScreenClosedChangesNoPlayer) {
    players[0]->playerCurrentConfidence = 45;
    OpenTeamScreen();
    screen->teamConfidenceContentManager->BoostAllVideoAdCall();
    // Stops halfway, so the ad is still running when the tab press closes the screen; the reward
    // then arrives with the screen gone and must be dropped.
    Run(AD_SECONDS / 2);
    PressTab(HOME_TAB);
    WatchToTheEnd();
    EXPECT_FLOAT_EQ(players[0]->playerCurrentConfidence, 45);
}

class TeamManagementWithoutAdsTest : public TeamCareFixture {
  protected:
    void BeforeMenu() override {
        // Set ahead of the base step, so that whatever the base prepares for the menu already
        // finds ads turned off.
        adsAvailable = false;
        TeamCareFixture::BeforeMenu();
    }
};

TEST_F(TeamManagementWithoutAdsTest, BothAdButtonsSayNoAdIsAvailable) {
    // Needed for the fix-all call at the end: without an injury it would return silently and never
    // reach the message about ads.
    players[0]->injuryLevel = PlayerInjuryLevel::LevelOne;
    OpenTeamScreen();
    // The list holds one pointer to a member function, called on the raw pointer behind the Ref.
    // The injury manager is a different type, so its call stands apart below.
    for (auto call : {&TeamConfidenceContentManager::BoostAllVideoAdCall}) {
        (screen->teamConfidenceContentManager.Get()->*call)();
        EXPECT_EQ(popup->dialogMessage->text, "No Ads Available");
        EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "TRY AGAIN");
        // Clears the message so that the check after the fix-all call cannot pass on the text left
        // by this one.
        popup->DisplayDialogMessage("", false, "", 0);
    }
    screen->teamInjuryContentManager->FullHealVideoAdCall();
    EXPECT_EQ(popup->dialogMessage->text, "No Ads Available");
    EXPECT_EQ(popup->DisplayDBHeaderMessageText->text, "TRY AGAIN");
    EXPECT_FALSE(Overlay()->IsShowing());
}

}  // namespace
}  // namespace shell_test
