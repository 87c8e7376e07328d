#include "game/screens/season/SkipMatchOffer.h"

#include "engine/core/GameObject.h"
#include "game/season/MatchPrize.h"
#include "game/season/MatchProgression.h"
#include "game/season/MatchProgressionElement.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/ui/PopupController.h"

using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

namespace {

// The question keeps its place-value names at full size, so the line reads evenly.
constexpr float LONG_FORM_SIZE = 0;

}  // namespace

void SkipMatchOffer::OnEnable() {
    Refresh();
}

// The card learns its fixture after it is made, so the first enable cannot know it yet.
void SkipMatchOffer::Start() {
    Refresh();
}

MatchProgression* SkipMatchOffer::Screen() const {
    return card ? card->MatchProgressionRef.Get() : nullptr;
}

bool SkipMatchOffer::IsOffered() const {
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    const MatchProgression* screen = Screen();
    if (!relay || !relay->IsSeasonInProgress() || !screen)
        return false;
    // The club's own card sits apart from the fixtures and is never skipped.
    if (card->gameObject()->parent() == screen->PlayerTeamCardLocationRef.Get())
        return false;
    return card->matchDetails.MatchNo == relay->MatchNo;
}

// The card's result is written again too: a skip records it without rebuilding the cards.
void SkipMatchOffer::Refresh() {
    MatchProgression* screen = Screen();
    if (screen && card->gameObject()->parent() != screen->PlayerTeamCardLocationRef.Get())
        card->SetUpCard(screen, false);
    const bool offered = IsOffered();
    if (control)
        control->SetActive(offered);
    Money money;
    Followers followers;
    if (offered && prizeText && PrizeOfSkip(money, followers))
        prizeText->text = ButtonText(money);
}

bool SkipMatchOffer::PrizeOfSkip(Money& money, Followers& followers) const {
    MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    const Match* match = relay ? relay->CurrentMatch() : nullptr;
    const MatchProgression* screen = Screen();
    if (!match || !screen)
        return false;
    MatchPrize::OfSkip(match->MatchTarget, relay->MatchNo, relay->SeasonNo,
                       screen->prizeMoneyConstant, screen->PrizeMoney_MagnitudeConstantDivisor,
                       money, followers);
    money.ConvertToHumanScale();
    followers.ConvertToHumanScale();
    return true;
}

std::string SkipMatchOffer::ButtonText(Money& money) {
    return "SKIP +$" + money.GetFormattedString();
}

std::string SkipMatchOffer::Question(Money& money, Followers& followers) {
    return "Skip this match and count it as won?\nYou collect $" +
           money.GetFormattedStringLongForm(LONG_FORM_SIZE) + " and " +
           followers.GetFormattedStringLongForm(LONG_FORM_SIZE) + " fans.";
}

void SkipMatchOffer::Ask() {
    Money money;
    Followers followers;
    if (!IsOffered() || !PrizeOfSkip(money, followers))
        return;
    PopupController* popup = PopupController::Instance();
    if (!popup)
        return;
    engine::Ref<SkipMatchOffer> self(this);
    popup->Ask(*this,
               {.content = Question(money, followers), .header = HEADER, .yes = YES, .no = NO},
               [self] {
                   if (self)
                       self->Skip();
               });
}

// The prize reads the fixture, so it is paid before the record moves the season on.
void SkipMatchOffer::Skip() {
    if (!IsOffered())
        return;
    MatchProgression* season = Screen();
    season->Calculate_SkipMatch_PrizeMoney_And_Followers();
    season->ResetMerch_Advertisement();
    season->MatchProgressionRelatedStuff();
    ShowResult(*season);
    Refresh();
}

// The screen stays open, so the skipped fixture's card (and the panel it opens) takes the result
// just recorded rather than keeping the one it was made with.
void SkipMatchOffer::ShowResult(MatchProgression& season) {
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    if (!card || !relay)
        return;
    const int index = card->matchDetails.MatchNo - 1;
    if (index < 0 || index >= static_cast<int>(relay->MatchList.size()))
        return;
    card->matchDetails.PlayerMatchScore =
        relay->MatchList[static_cast<size_t>(index)].PlayerMatchScore;
    card->matchDetails.WinStatus = relay->MatchList[static_cast<size_t>(index)].WinStatus;
    card->SetUpCard(&season, false);
}
