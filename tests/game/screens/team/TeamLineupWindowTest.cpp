// The batting order window as the stadium builds it: its parts fit the screen at any window size
// and keep apart, the list scrolls, the cards speak in words, the strategy stays with its player,
// the order and strategies reach the next match, and under auto-play it goes on by itself.
#include "tests/support/FreshEngineTest.h"
#include "tests/support/TempFolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/AppDataFolder.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"
#include "game/match/BallDataManager.h"
#include "game/match/GameSceneManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/scenes/StadiumHud.h"
#include "game/scenes/StadiumScene.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/season/MatchProgressionRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;
using S = PlayerBattingStatus;
using Parts = std::vector<std::pair<std::string, Rect>>;

// Bounds are compared in the logical units of the letterbox, which stay the same whatever the size
// of the real window.
constexpr Rect SCREEN{0, 0, engine::Letterbox::LOGICAL_WIDTH, engine::Letterbox::LOGICAL_HEIGHT};

// The object must carry a RectTransform, as the result of GetComponent is used unchecked.
Rect Bounds(const GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldBounds();
}

// Walks up the parents and counts the object itself, so the list is also under the list.
bool IsUnder(const engine::Transform* t, const engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor)
            return true;
    return false;
}

// Parts that merely touch, or share a sliver from rounding, do not count: the common area must be
// more than half a unit both wide and high. A strip 0.3 wide and 40 high is still apart.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Rect::Intersect(a, b);
    return both.w > 0.5f && both.h > 0.5f;
}

// Compares each pair once, so ten parts make 45 comparisons, and names both parts in the message
// when a pair fails.
void ExpectApart(const Parts& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                << parts[i].first << " and " << parts[j].first << " overlap";
}

// Each test starts with a window already open on a fresh match with P1 to P11 in order. The club,
// its team and the players belong to the fixture and outlast the window, which lets a test destroy
// the window and open another to see what was remembered.
class TeamLineupWindowTest : public test_support::FreshEngineTest {
  protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The club's preferences of this test alone: the kept order is read from them.
        engine::PlayerPrefs::Open(prefs.Path());
        driver = std::make_unique<engine::test::UiDriver>();
        // The match's controllers stay asleep: only their screen furniture is looked at.
        GameObject* controllers = GameObject::Create("MatchControllers");
        // The object is switched off before the components are added, so they never sit on an
        // active one.
        controllers->SetActive(false);
        bdm = controllers->AddComponent<BallDataManager>();
        gsm = controllers->AddComponent<GameSceneManager>();
        BuildStadiumHud(*bdm, *gsm);
        // The relay and the club's overseer have to exist before OpenNewMatch builds the window at
        // the end of this set-up.
        GameObject* season = GameObject::Create("Season");
        season->AddComponent<MatchProgressionRelay>();
        GameObject* club = GameObject::Create("Club");
        club->AddComponent<OverseerManager>()->playerOverseer = &user;
        user.assignedTeam = &team;
        // The team is given plain pointers to players that the vector owns. Since the vector holds
        // unique_ptrs, adding another player later may move the pointers but not the players.
        for (int i = 0; i < Team::PLAYING_XI_LIMIT; ++i) {
            auto& player = players.emplace_back(std::make_unique<Player>());
            player->playerName = "P" + std::to_string(i + 1);
            player->playerPerformance = 60;
            player->InitialiseForBoot();
            // Set after InitialiseForBoot, so that 50 is the value that stands when the match
            // copies are made.
            player->playerCurrentConfidence = 50;
            team.AddToPlayingXI(player.get());
        }
        OpenNewMatch();
    }
    void TearDown() override {
        // The driver goes before the engine is torn down beneath it.
        driver.reset();
        FreshEngineTest::TearDown();
        // The preferences are pointed back to the usual folder, so that nothing run later keeps
        // using this test's temporary one.
        engine::PlayerPrefs::Open(engine::AppDataFolder::Path());
    }

    // The window of a new match scene, opened and settled.
    void OpenNewMatch() {
        // The new window replaces the pointer to the old, so a test that opens a second one
        // destroys the first beforehand. Cards fetched earlier belong to the old window and must
        // be looked up again.
        lineup = BuildLineupWindow(*bdm);
        lineup->OnStartSetUp();
        driver->RunSeconds(1.2);
    }
    // Finds a card by its place in the list, whoever it shows; CardOf finds the card that shows a
    // given player.
    GameObject* Card(int slot) const {
        return lineup->ListOfElementsInReorderableList[static_cast<size_t>(slot)].Get();
    }
    // Players move between cards when the order changes, so the search goes by the name in the
    // card's data. It gives null when no card shows that player.
    TeamLineupElement* CardOf(const std::string& name) const {
        for (const auto& ref : lineup->ListOfElementsInReorderableList) {
            auto* card = ref->GetComponent<TeamLineupElement>();
            if (card->data && card->data->Name == name)
                return card;
        }
        return nullptr;
    }
    // Each name is followed by a space, the last one too, which is why the expected strings end in
    // a space.
    std::string Order() const {
        std::string out;
        for (InGamePlayer* p : lineup->InGamePlayerList)
            out += p->Name + " ";
        return out;
    }
    GameObject* Find(const char* name) const { return driver->Find(name); }
    engine::Vec2 Centre(const char* name) const { return Bounds(*Find(name)).Center(); }

    // A wicket to the striker and the window that follows, settled.
    void Wicket() {
        // Somebody must be on strike when this is called, because the player found is used
        // unchecked.
        lineup->FindPlayer(S::OnStrike)->playerBattingStatus = S::Out;
        lineup->SendInNextBatsman();
        driver->RunSeconds(0.3);
    }
    // The match scene goes, and with it the window; the next one is built afresh.
    void NextMatch() {
        // The step after Destroy lets the old window go before the new one is built; both would
        // otherwise answer to the same widget names.
        engine::Destroy(lineup->gameObject());
        driver->Step();
        OpenNewMatch();
    }
    void DragToTop(int slot) {
        // The drop point is 4 units below the upper edge of the first card, near enough to its top
        // for the dragged card to land in front of it.
        const Rect top = Bounds(*Card(0));
        ASSERT_TRUE(driver->DragWidget(Card(slot)->name(), {top.Center().x, top.y + 4}));
    }
    float Scale(const char* name) const { return Find(name)->transform()->localScale().x; }

    test_support::TempFolder prefs;
    std::unique_ptr<engine::test::UiDriver> driver;
    BallDataManager* bdm = nullptr;
    GameSceneManager* gsm = nullptr;
    TeamLineupManager* lineup = nullptr;
    Overseer user;
    Team team;
    std::vector<std::unique_ptr<Player>> players;
};

struct WindowSize {
    const char* label;
    int width;
    int height;
};

class TeamLineupWindowSizeTest : public TeamLineupWindowTest,
                                 public testing::WithParamInterface<WindowSize> {};

TEST_P(TeamLineupWindowSizeTest, EveryControlFitsTheWindowAndNoneCoversAnother) {
    const engine::Letterbox box({GetParam().width, GetParam().height});
    // The countdown and the score bar are both brought to their shown state, so the layout is
    // measured with everything on the screen at the same time.
    lineup->CountdownText->gameObject()->SetActive(true);
    bdm->HUDholder->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {0, -BallDataManager::HUD_SHOWN_Y});
    // The changes above move widgets, so the layout is brought up to date before any bounds are
    // read.
    engine::UiSystem::Instance().UpdateLayout();
    const Rect list = Bounds(*Find("LineupList"));
    ExpectApart({{"top bar", Bounds(*Find("InGameTopBar"))},
                 {"score bar", Bounds(*bdm->HUDholder)},
                 {"title", Bounds(*Find("LineupBody/Title"))},
                 {"hint", Bounds(*Find("LineupBody/Hint"))},
                 {"list", list},
                 {"countdown", Bounds(*lineup->CountdownText->gameObject())},
                 {"continue", Bounds(*Find(StadiumSceneNames::LINEUP_CONTINUE))}});
    // Every control and label shown, where the list lets it be seen, lies on the screen and in
    // the window's pixels.
    std::vector<engine::Component*> controls;
    // Selectables and texts are gathered into one list, since both must pass the same checks on
    // position.
    for (auto* c : lineup->TeamLineUpHolder->GetComponentsInChildren<engine::Selectable>())
        controls.push_back(c);
    for (auto* c : lineup->TeamLineUpHolder->GetComponentsInChildren<engine::Text>())
        controls.push_back(c);
    // Guards the loop below against passing on a nearly empty list: eleven cards with nine
    // controls each already make 99, and the rest of the window adds more.
    ASSERT_GT(controls.size(), 11u * 9u);
    for (engine::Component* control : controls) {
        Rect shown = Bounds(*control->gameObject());
        // A card may reach beyond the list's edges, so only the part inside the list counts. Those
        // scrolled out of view shrink to nothing and are skipped.
        if (IsUnder(control->transform(), Find("LineupList")->transform()))
            shown = Rect::Intersect(shown, list);
        if (shown.w <= 0 || shown.h <= 0)
            continue;
        const std::string& name = control->gameObject()->name();
        // Two opposite corners are enough, as the bounds are an upright rectangle.
        EXPECT_TRUE(SCREEN.Contains({shown.x, shown.y}) &&
                    SCREEN.Contains({shown.Right(), shown.Bottom()}))
            << name << " leaves the screen";
        // The same corners are then turned into pixels of the window under test, where bars at the
        // sides or above and below shift and scale them.
        const engine::Vec2 low = box.ToDrawable({shown.x, shown.y});
        const engine::Vec2 high = box.ToDrawable({shown.Right(), shown.Bottom()});
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= static_cast<float>(GetParam().width) &&
                    high.y <= static_cast<float>(GetParam().height))
            << name << " leaves the " << GetParam().label << " window";
    }
    // The parts are compared within one card at a time. The scroll strip joins each comparison, so
    // that no control of any card lies beneath it.
    for (int slot = 0; slot < TeamLineupManager::PLAYING_XI; ++slot) {
        auto* card = Card(slot)->GetComponent<TeamLineupElement>();
        ExpectApart({{"name", Bounds(*card->PlayerNameText->gameObject())},
                     {"stars", Bounds(*card->StarRatingText->gameObject())},
                     {"status", Bounds(*card->PlayerStatusText->gameObject())},
                     {"injury", Bounds(*card->InjuryLevelText->gameObject())},
                     {"bar", Bounds(*card->ConfidenceSlider->gameObject())},
                     {"value", Bounds(*card->ConfidenceSliderValText->gameObject())},
                     {"boost", Bounds(*card->ConfidenceBoostButton->gameObject())},
                     {"treat", Bounds(*card->TreatInjuryButton->gameObject())},
                     {"strategy", Bounds(*card->TogglePlayerBattingStratergyButton->gameObject())},
                     {"scroll strip", Bounds(*Find("ScrollStrip"))}});
    }
}

// The sizes cover a small 4:3 window, a tall 9:16 one and a large 3:2 one. The label ends up in
// the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, TeamLineupWindowSizeTest,
                         testing::Values(WindowSize{"smallest", 320, 240},
                                         WindowSize{"phone", 1080, 1920},
                                         WindowSize{"largest", 3000, 2000}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TeamLineupWindowTest, TheWheelAndADragOnTheStripReachTheLastPlayersAndBack) {
    GameObject* last = Card(TeamLineupManager::PLAYING_XI - 1);
    // The last card has to start out of reach, or the scrolling below would prove nothing.
    ASSERT_FALSE(driver->IsReachable(*last));
    for (int step = 0; step < 10; ++step)
        driver->Scroll(Centre("LineupList"), {0, -1});
    driver->Step(30);
    EXPECT_TRUE(driver->IsReachable(*last));
    EXPECT_TRUE(driver->IsReachable(*Card(TeamLineupManager::PLAYING_XI - 2)));
    EXPECT_FALSE(driver->IsReachable(*Card(0)));
    const Rect strip = Bounds(*Find("ScrollStrip"));
    // The strip moves the list as if the list itself were being pulled: a drag from near its top
    // down to its bottom brings the first card back into view.
    EXPECT_TRUE(driver->Drag({strip.Center().x, strip.y + 20}, {strip.Center().x, strip.Bottom()}));
    driver->Step(120);
    EXPECT_TRUE(driver->IsReachable(*Card(0)));
    // A drag on the strip must only scroll. Had it been taken for a drag of a card, the order
    // would have changed.
    EXPECT_EQ(Order(), "P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11 ");
}

// After a wicket the window opens at the top of the list, where the new pair is.
TEST_F(TeamLineupWindowTest, TheWindowOpensAtTheTopAfterAWicket) {
    // The list is left at its far end before the window closes, so finding the first card in reach
    // later shows that opening went back to the top.
    for (int step = 0; step < 10; ++step)
        driver->Scroll(Centre("LineupList"), {0, -1});
    ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
    lineup->FindPlayer(S::OnStrike)->playerBattingStatus = S::Out;
    lineup->SendInNextBatsman();
    driver->Step(30);
    EXPECT_TRUE(driver->IsReachable(*Card(0)));
    EXPECT_FALSE(driver->IsReachable(*Card(TeamLineupManager::PLAYING_XI - 1)));
}

TEST_F(TeamLineupWindowTest, CardsSayTheStateInjuryAndWhatTheirButtonsDo) {
    struct Case {
        S status;
        PlayerInjuryLevel injury;
        int confidence;
        const char* statusWord;
        const char* injuryWord;
        bool boost;
        bool treat;
    };
    // BOOST is off for a player at full confidence or out, and TREAT for one who is fit or out.
    // The third case asks for 1000 and is cut to the maximum, so only treatment remains; the
    // fourth is weak and injured, yet being out switches both off.
    const Case cases[] = {
        {S::OnStrike, PlayerInjuryLevel::NoInjury, 10, "On strike", "Fit", true, false},
        {S::OffStrike, PlayerInjuryLevel::LevelOne, 10, "Off strike", "Sore", true, true},
        {S::OffField, PlayerInjuryLevel::LevelTwo, 1000, "To bat", "Injured", false, true},
        {S::Out, PlayerInjuryLevel::LevelThree, 10, "Out", "Badly injured", false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        InGamePlayer& p = *lineup->InGamePlayerList[i];
        p.playerBattingStatus = cases[i].status;
        p.InjuryLevel = cases[i].injury;
        p.Confidence = std::min(cases[i].confidence, p.MaxConfidenceRef);
    }
    // The players were changed behind the cards' backs; this call makes the cards show the new
    // values.
    lineup->SetTeamLineupElements(false);
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* card = Card(static_cast<int>(i))->GetComponent<TeamLineupElement>();
        EXPECT_EQ(card->PlayerStatusText->text, cases[i].statusWord);
        EXPECT_EQ(card->InjuryLevelText->text, cases[i].injuryWord);
        EXPECT_EQ(driver->ReadText(card->ConfidenceBoostButton->gameObject()->name()), "BOOST");
        EXPECT_EQ(card->ConfidenceBoostButton->interactable(), cases[i].boost) << i;
        EXPECT_EQ(card->TreatInjuryButton->interactable(), cases[i].treat) << i;
    }
    auto* treated = Card(1)->GetComponent<TeamLineupElement>();
    EXPECT_EQ(
        treated->TreatInjuryButton->gameObject()->GetComponentInChildren<engine::Text>()->text,
        "TREAT");
    // Slot 1 holds the LevelOne case, hence "Sore" in the panel's question. The treatment must
    // refresh the card by itself, as nothing else updates it before the checks.
    lineup->OpenTreatInjuryPanel(treated);
    EXPECT_EQ(lineup->TreatInjuryPanel_InjuryLevelText->text, "Treat Current Injury: Sore ?");
    lineup->TreatInjuryButton();
    EXPECT_EQ(treated->InjuryLevelText->text, "Fit");
    EXPECT_FALSE(treated->TreatInjuryButton->interactable());
}

// A wicket moves the players between the cards; the strategy goes with the player, not the card.
TEST_F(TeamLineupWindowTest, TheStrategyStaysWithItsPlayerWhenTheCardsMove) {
    const Rect top = Bounds(*Card(0));
    // P4 goes to the front, giving P4 P1 P2 P3. When he is out, P2, the first one waiting, takes
    // his place and P4 drops into the place P2 left: P2 P1 P4 P3.
    ASSERT_TRUE(driver->DragWidget(Card(3)->name(), {top.Center().x, top.y + 4}));
    CardOf("P4")->TogglePlayerBattingStratergyButton->onClick.Invoke();
    ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
    lineup->FindPlayer(S::OnStrike)->playerBattingStatus = S::Out;
    lineup->SendInNextBatsman();
    ASSERT_EQ(Order(), "P2 P1 P4 P3 P5 P6 P7 P8 P9 P10 P11 ");
    for (int slot = 0; slot < TeamLineupManager::PLAYING_XI; ++slot) {
        auto* card = Card(slot)->GetComponent<TeamLineupElement>();
        // Only P4 was switched to the risky strategy, and he is now in slot 2. The card he had
        // before must have gone back to SAFE, in its word and in its picture.
        const bool risky = card->data->Name == "P4";
        EXPECT_EQ(card->PlayerBattingStratergyText->text, risky ? "RISK" : "SAFE") << slot;
        EXPECT_EQ(card->StrategyImage->sprite,
                  risky ? card->AggressiveModeStrategy : card->SafeModeStrategy)
            << slot;
    }
}

TEST_F(TeamLineupWindowTest, TheOrderAndStrategiesReachTheNextMatch) {
    const Rect top = Bounds(*Card(0));
    // The fifth card goes to the front and the four before it move down one: P5 P1 P2 P3 P4, with
    // the rest unchanged.
    ASSERT_TRUE(driver->DragWidget(Card(4)->name(), {top.Center().x, top.y + 4}));
    CardOf("P3")->TogglePlayerBattingStratergyButton->onClick.Invoke();
    ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
    ASSERT_EQ(Order(), "P5 P1 P2 P3 P4 P6 P7 P8 P9 P10 P11 ");
    // The match scene goes, and with it the window; the next one is built afresh.
    engine::Destroy(lineup->gameObject());
    driver->Step();
    OpenNewMatch();
    EXPECT_EQ(Order(), "P5 P1 P2 P3 P4 P6 P7 P8 P9 P10 P11 ");
    // The pair follows the kept order and not the team's own: P5 opens on strike with P1 beside
    // him.
    EXPECT_EQ(lineup->InGamePlayerList[0]->playerBattingStatus, S::OnStrike);
    EXPECT_EQ(lineup->InGamePlayerList[1]->playerBattingStatus, S::OffStrike);
    EXPECT_EQ(CardOf("P3")->PlayerBattingStratergyText->text, "RISK");
    EXPECT_EQ(CardOf("P3")->data->playerBattingStratergy, PlayerBattingStratergy::Aggressive);
    EXPECT_EQ(CardOf("P4")->PlayerBattingStratergyText->text, "SAFE");
}

// A new run: the season object and its memory are made again, and the preferences are read back
// from their file.
TEST_F(TeamLineupWindowTest, TheOrderAndStrategiesSurviveARestartAndARelease) {
    DragToTop(4);
    CardOf("P3")->TogglePlayerBattingStratergyButton->onClick.Invoke();
    ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
    // The window must not be built again until the new relay exists, so the old one is destroyed,
    // the preferences are opened from the same folder and the relay is created, all before
    // NextMatch.
    engine::Destroy(MatchProgressionRelay::Instance()->gameObject());
    driver->Step();
    engine::PlayerPrefs::Open(prefs.Path());
    GameObject::Create("Season")->AddComponent<MatchProgressionRelay>();
    NextMatch();
    EXPECT_EQ(Order(), "P5 P1 P2 P3 P4 P6 P7 P8 P9 P10 P11 ");
    EXPECT_EQ(CardOf("P3")->data->playerBattingStratergy, PlayerBattingStratergy::Aggressive);

    // P2 is released and a new player bought: P2 leaves the order, the newcomer bats last.
    std::erase(team.playingXI, players[1].get());
    // The newcomer joins the team while the old window is still open, so the change first shows in
    // the order of the next match.
    auto& bought = players.emplace_back(std::make_unique<Player>());
    bought->playerName = "N1";
    bought->InitialiseForBoot();
    team.AddToPlayingXI(bought.get());
    // The two presses cancel out and leave P3 on RISK, but his strategy has now been changed in
    // this window after the team itself changed.
    CardOf("P3")->TogglePlayerBattingStratergyButton->onClick.Invoke();
    CardOf("P3")->TogglePlayerBattingStratergyButton->onClick.Invoke();
    NextMatch();
    // The gap P2 leaves closes up: P3 follows P1, the others keep their order, and N1, who has no
    // kept place, goes to the end.
    EXPECT_EQ(Order(), "P5 P1 P3 P4 P6 P7 P8 P9 P10 P11 N1 ");
    EXPECT_EQ(CardOf("P3")->PlayerBattingStratergyText->text, "RISK");
    // Both the list in memory and the stored text are searched. A plain search for P2 is enough
    // since no other name here contains it, which would not hold for P1 with P10 and P11 about.
    const std::vector<std::string>& kept = lineup->memory->Order();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "P2"), 0) << "the released player is forgotten";
    EXPECT_EQ(engine::PlayerPrefs::GetString("BattingOrder").find("P2"), std::string::npos);
}

// A drag after a wicket reorders those yet to bat for the next match; the places the wickets
// shuffled are not kept.
TEST_F(TeamLineupWindowTest, DragsAfterTheFirstContinueAreKeptToo) {
    ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
    Wicket();
    // P1 was out, so P3 came in at the front and P1 took the third place that P3 left.
    ASSERT_EQ(Order(), "P3 P2 P1 P4 P5 P6 P7 P8 P9 P10 P11 ");
    const Rect below = Bounds(*Card(3));
    // P7 is dropped in front of P4, which makes the list P3 P2 P1 P7 P4 P5 P6 and so on.
    ASSERT_TRUE(driver->DragWidget(Card(6)->name(), {below.Center().x, below.y + 4}));
    ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
    NextMatch();
    // The first three are back in the order they had before the wicket, P1 P2 P3, while P7 keeps
    // the place ahead of P4 that the drag gave him.
    EXPECT_EQ(Order(), "P1 P2 P3 P7 P4 P5 P6 P8 P9 P10 P11 ");
}

// The boost panel keeps the window's cards and buttons out of reach until it closes.
TEST_F(TeamLineupWindowTest, TheBlockerBehindAPanelStopsATapOnTheWindow) {
    CardOf("P1")->ConfidenceBoostButton->onClick.Invoke();
    driver->RunSeconds(0.3);
    ASSERT_TRUE(driver->IsVisible(StadiumSceneNames::LINEUP_PANEL_BLOCKER));
    // The button and the centre of CONTINUE are noted now so that the taps below can aim at
    // exactly these places under the blocker.
    GameObject* strategy = CardOf("P2")->TogglePlayerBattingStratergyButton->gameObject();
    const engine::Vec2 continueAt = Centre(StadiumSceneNames::LINEUP_CONTINUE);
    EXPECT_FALSE(driver->IsReachable(*strategy));
    // ClickAt taps a point and not a named widget, so whatever lies on top there receives it, as
    // with a real finger.
    driver->ClickAt(Bounds(*strategy).Center());
    driver->ClickAt(continueAt);
    driver->RunSeconds(0.3);
    // A strategy still on Safe and a window still open show that neither tap got through.
    EXPECT_EQ(CardOf("P2")->data->playerBattingStratergy, PlayerBattingStratergy::Safe);
    EXPECT_TRUE(lineup->IsOpen()) << "the tap on CONTINUE did not reach it";
    lineup->CloseBoostConfidencePanel();
    driver->RunSeconds(0.3);
    EXPECT_FALSE(driver->IsVisible(StadiumSceneNames::LINEUP_PANEL_BLOCKER));
    EXPECT_TRUE(driver->IsReachable(*strategy));
}

// Each part has its own way to open and close, so a case carries two functions along with the name
// of the object whose scale is read.
struct ScaleCase {
    const char* label;
    const char* part;
    std::function<void(TeamLineupManager&)> open;
    std::function<void(TeamLineupManager&)> close;
};

class TeamLineupScaleTest : public TeamLineupWindowTest,
                            public testing::WithParamInterface<ScaleCase> {};

// Each part pops from a quarter to full size and shrinks to 0.6 before it hides, in 0.2 s of
// real time, so a paused match shows it too.
TEST_P(TeamLineupScaleTest, APartScalesInAndOutToItsEndScale) {
    // With the time scale at 0 game time stands still, so an animation that ran on it would never
    // leave its first size and the checks below would fail.
    engine::Time::SetTimeScale(0);
    GetParam().open(*lineup);
    driver->Step();
    // One step after opening the part is still near its starting quarter, well under half size.
    EXPECT_LT(Scale(GetParam().part), 0.5f);
    driver->RunSeconds(0.25);
    EXPECT_FLOAT_EQ(Scale(GetParam().part), 1);
    GetParam().close(*lineup);
    // This is halfway through the 0.2 s, so the scale lies between 1 and 0.6 and the part must
    // still be active. The 0.15 s that follow bring the total to 0.25 s, past the end.
    driver->RunSeconds(0.1);
    EXPECT_TRUE(Find(GetParam().part)->activeSelf()) << "still shrinking";
    EXPECT_GT(Scale(GetParam().part), 0.6f);
    EXPECT_LT(Scale(GetParam().part), 1);
    driver->RunSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(GetParam().part), 0.6f);
    EXPECT_FALSE(Find(GetParam().part)->activeInHierarchy());
    // The time scale belongs to the whole engine, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamLineupScaleTest,
    testing::Values(
        ScaleCase{"window", "LineupBody",
                  [](TeamLineupManager& l) {
                      // The set-up has already opened the window, so it is closed first; only then
                      // does opening it play the growth from the start.
                      l.ToggleTeamLineupWindow(false);
                      l.ToggleTeamLineupWindow(true);
                  },
                  [](TeamLineupManager& l) { l.Continue(); }},
        ScaleCase{"boost", StadiumSceneNames::BOOST_PANEL,
                  [](TeamLineupManager& l) {
                      l.OpenBoostConfidencePanel(
                          l.ListOfElementsInReorderableList[0]->GetComponent<TeamLineupElement>());
                  },
                  [](TeamLineupManager& l) { l.CloseBoostConfidencePanel(); }},
        ScaleCase{"treat", StadiumSceneNames::TREAT_PANEL,
                  [](TeamLineupManager& l) {
                      auto* card =
                          l.ListOfElementsInReorderableList[0]->GetComponent<TeamLineupElement>();
                      // The treatment panel does not open for a fit player, so the one on the card
                      // is injured first. Treating him is also what closes the panel.
                      card->data->InjuryLevel = PlayerInjuryLevel::LevelOne;
                      l.OpenTreatInjuryPanel(card);
                  },
                  [](TeamLineupManager& l) { l.TreatInjuryButton(); }}),
    [](const auto& info) { return std::string(info.param.label); });

// The first two flags set the scene, and goesOn is the outcome expected from them: the window
// closes by itself only under auto-play and without a touch.
struct AutoCase {
    const char* label;
    bool autoPlay;
    bool touch;
    bool goesOn;
};

class TeamLineupAutoTest : public TeamLineupWindowTest,
                           public testing::WithParamInterface<AutoCase> {};

TEST_P(TeamLineupAutoTest, UnderAutoPlayTheWindowGoesOnAfterACountdownUnlessTouched) {
    // The window opened by the set-up is closed before the listener is added, so that this first
    // press is not counted in ready.
    driver->Click(StadiumSceneNames::LINEUP_CONTINUE);
    int ready = 0;
    // The listener holds a reference to the local counter, which is why it is removed at the end
    // under the same key, this.
    lineup->batsmenReady.Add(this, [&ready] { ++ready; });
    lineup->autoContinue = GetParam().autoPlay;
    lineup->FindPlayer(S::OnStrike)->playerBattingStatus = S::Out;
    lineup->SendInNextBatsman();
    ASSERT_TRUE(lineup->IsOpen());
    EXPECT_EQ(driver->IsVisible("CountdownText"), GetParam().autoPlay);
    if (GetParam().autoPlay) {
        EXPECT_EQ(lineup->CountdownText->text, "Continuing in 3\u2026");
    }
    // Scrolling the list is enough to count as a touch; no button needs to be pressed.
    if (GetParam().touch)
        driver->Scroll(Centre("LineupList"), {0, -1});
    // After 1.5 s of the three, 1.5 s are left, and the text shows them rounded up as 2. The
    // further 2 s make 3.5 s in all, past the end of the countdown.
    driver->RunSeconds(1.5);
    if (GetParam().autoPlay && !GetParam().touch) {
        EXPECT_EQ(lineup->CountdownText->text, "Continuing in 2\u2026");
    }
    driver->RunSeconds(2);
    EXPECT_EQ(lineup->IsOpen(), !GetParam().goesOn);
    // The batsmen are reported ready exactly once, either by the countdown or, in the other cases,
    // by the press on CONTINUE below.
    EXPECT_EQ(ready, GetParam().goesOn ? 1 : 0);
    // The countdown is gone in all three cases: it has run out, the touch stopped it, or it was
    // not shown to begin with.
    EXPECT_FALSE(driver->IsVisible("CountdownText"));
    if (!GetParam().goesOn) {
        ASSERT_TRUE(driver->Click(StadiumSceneNames::LINEUP_CONTINUE));
        EXPECT_FALSE(lineup->IsOpen());
        EXPECT_EQ(ready, 1);
    }
    // However the window was closed, P3 has taken the first place from P1.
    EXPECT_EQ(lineup->InGamePlayerList[0]->Name, "P3");
    lineup->batsmenReady.Remove(this);
}

// Auto-play alone goes on by itself; a touch under auto-play, or no auto-play at all, leaves the
// window waiting for the player.
INSTANTIATE_TEST_SUITE_P(Cases, TeamLineupAutoTest,
                         testing::Values(AutoCase{"auto", true, false, true},
                                         AutoCase{"autoTouched", true, true, false},
                                         AutoCase{"manual", false, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
