// The auction screen: the user's playing XI and the team's available roster as two card columns,
// buying and releasing players, sorting the available column, and the first-run reveal of the XI.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"

#include <gmpxx.h>

#include <functional>
#include <vector>

class FlagArt;
class Overseer;
class Player;
class PlayerAvailableRosterCard;
class PlayerPlayingXICard;

class PlayerAuctionController
    : public BrevaneUtils::Boilerplates::Singleton<PlayerAuctionController> {
  public:
    static constexpr float POPULATE_DELAY = 0.2f;
    static constexpr float REVEAL_DELAY = 0.1f;
    static constexpr float CARD_FLIP_SECONDS = 0.5f;
    static constexpr float CARD_FLIP_FROM_DEGREES = 90;
    static constexpr float COUNTER_PULSE_SECONDS = 0.3f;
    static constexpr float COUNTER_PULSE_TO = 1.25f;
    static constexpr int REVEAL_FANS_FONT_REDUCTION = 10;
    static constexpr int TUTORIAL_LEVEL_BEFORE_MATCH = 2;

    // A card template: builds one card under the given container.
    using XICardTemplate = std::function<PlayerPlayingXICard*(engine::GameObject* container)>;
    using RosterCardTemplate =
        std::function<PlayerAvailableRosterCard*(engine::GameObject* container)>;

    engine::Ref<engine::GameObject> playingXIContent;
    engine::Ref<engine::GameObject> availableRosterContent;
    XICardTemplate playingXIPlayerCardPrefab;
    RosterCardTemplate availableRosterPlayerCardPrefab;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Image> PlayerTeamImage;
    engine::Ref<engine::Text> PlayingXICounterText;
    std::vector<Player*> teamPlayingXI;
    std::vector<Player*> teamAvailableRoster;
    std::vector<engine::Ref<PlayerAvailableRosterCard>> teamAvailableRosterCardsList;
    bool sortLevelNumericallyAscending = true;
    bool sortNameAlphabeticallyAscending = true;
    bool sortCostNumericallyAscending = true;
    // Paints the teams' symbols (their flags) for the emblem image.
    engine::Ref<FlagArt> teamSymbols;

    // The panel was shown: the cards are built 0.2 s later, once per scene.
    void OnEnable() override;
    // A reveal cut short by hiding the panel is finished at once, so no fans stay taken off.
    void OnDisable() override;

    void PopulatePlayersWithDelay();
    void PopulateInternalLists(Overseer* overseer);
    void DisplayPlayingXI(Overseer* overseer);
    void DisplayAvailableRoster(Overseer* overseer);
    void DisplayPlayerTeamImage();
    void UpdatePlayingXICounter();

    void AddToAvailableRoster(Player* player);
    void AddToPlayingXI(Player* player);
    void RemoveFromAvailableRoster(Player* player);
    void RemoveFromPlayingXI(Player* player);

    // Strictly more money than the price and room in the XI.
    bool CanBuyPlayer(const Player* player) const;
    bool BuyPlayer(Player* player);
    bool RemovePlayer(Player* player);
    // Drops a card that leaves the available column.
    void ForgetAvailableRosterCard(const PlayerAvailableRosterCard* card);

    void ToggleNextButton();
    // Shows or hides the panel this controller sits on.
    void TogglePlayerAuctionCanvas(bool control);
    // Opens the panel in place of the screens in use, for an XI that has fallen short; its
    // NEXT then goes back to them instead of to the nets.
    void OpenToFill();

    // Each press flips its own direction, then sorts: the first press sorts descending.
    void SortCardsByLevel();
    void SortCardsByName();
    void SortCardsByCost();
    void SortCardsByLevel(bool ascending);
    void SortCardsByName(bool ascending);
    void SortCardsByCost(bool ascending);

    // The next button: on to the tutorial practice match.
    void TutorialNext();

  private:
    engine::Routine PopulateAfterDelay();
    void CallForAddToPlayingXIAestheticStuff();
    engine::Routine RevealAfterDelay();
    engine::Routine ForAddToPlayingXIAestheticStuff();
    void StartRevealCount();
    void RevealNextCard();
    void EndReveal();
    void FinishRevealAtOnce();
    void FlipIn(engine::GameObject& card);
    void ApplyCardOrder(std::vector<engine::Ref<PlayerAvailableRosterCard>> sorted);
    bool IsFirstRun() const;
    void LiftNextButton(float by);
    void HoldSavesWhileShort();
    void TakeBackReleases();

    engine::RoutineHandle populateRoutine;
    engine::RoutineHandle revealRoutine;
    bool revealing = false;
    bool fillingOnly = false;
    // How far NEXT stands above its place in the layout.
    float nextLift = 0;
    // The screens the panel was opened in place of.
    std::vector<engine::Ref<engine::GameObject>> covered;
    // The XI's size when the count started (-1 before), and the next card to reveal.
    int revealCount = -1;
    int revealIndex = 0;
    // The fans of the count, which may dip below zero when the XI brings more fans than the
    // user has; the user's fans show it floored at zero and end where they began.
    mpz_class revealFansRunning;
    // Released since the XI was last full: a quit before their places are filled takes the
    // releases back, so the club is never saved short of eleven by them.
    std::vector<Player*> released;
};
