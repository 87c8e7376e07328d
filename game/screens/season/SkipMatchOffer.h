// The skip-a-match control of a fixture card: shown only on the next fixture, it names what a
// skip pays and asks before it skips. The skip counts the match as won, pays the prize, records
// the fixture and resets the ended campaigns, in that order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <string>

class MatchProgression;
class MatchProgressionElement;

class SkipMatchOffer : public engine::Component {
  public:
    static constexpr const char* HEADER = "Skip Match";
    static constexpr const char* YES = "SKIP";
    static constexpr const char* NO = "PLAY";

    // The card it sits on; the card knows its season screen once it is set up.
    engine::Ref<MatchProgressionElement> card;
    // The control itself, hidden on every card but the next fixture's.
    engine::Ref<engine::GameObject> control;
    engine::Ref<engine::Text> prizeText;

    void OnEnable() override;
    void Start() override;
    // Shows the control on the next fixture's card, with its prize.
    void Refresh();
    bool IsOffered() const;
    // The control's press: the question, and the skip on its yes.
    void Ask();
    void Skip();

    // What skipping the current fixture would pay; false when there is no fixture to skip.
    bool PrizeOfSkip(BrevaneUtils::Boilerplates::Money& money,
                     BrevaneUtils::Boilerplates::Followers& followers) const;
    static std::string ButtonText(BrevaneUtils::Boilerplates::Money& money);
    static std::string Question(BrevaneUtils::Boilerplates::Money& money,
                                BrevaneUtils::Boilerplates::Followers& followers);

  private:
    MatchProgression* Screen() const;
    void ShowResult(MatchProgression& season);
};
