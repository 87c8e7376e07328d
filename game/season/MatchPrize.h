// The prize of a match, played or skipped: money from the target, the match number and the
// season, and a fifth of it in followers.
#pragma once

#include "game/economy/Followers.h"
#include "game/economy/Money.h"

#include <string>

class MatchPrize {
  public:
    // The first match of the first season pays this, won or lost.
    static constexpr int FIRST_PRIZE = 250000;
    static constexpr int PRIZE_CONSTANT = 1000;
    static constexpr int LOST_PRIZE_DIVISOR = 10;
    static constexpr int FOLLOWERS_DIVISOR = 5;
    // Seasons up to this one have their own magnitude (half the season); later ones the largest.
    static constexpr int LAST_FREE_MAGNITUDE_SEASON = 181;
    static constexpr int MAX_MAGNITUDE = 90;

    static bool IsFirstMatch(int matchNo, int seasonNo);

    // A played match: human scale (target x match x 1000, season / 2), a tenth of it when lost,
    // FIRST_PRIZE for the first match. The money keeps only what its human scale holds, and the
    // followers are a fifth of that money.
    static void OfMatch(int target, int matchNo, int seasonNo, bool won,
                        BrevaneUtils::Boilerplates::Money& money,
                        BrevaneUtils::Boilerplates::Followers& followers);
    // A skipped match counts as won: human scale (target x match x moneyConstant,
    // trunc(season / magnitudeDivisor)), FIRST_PRIZE for the first match. The followers are a
    // fifth of the same human scale with its magnitude held to MAX_MAGNITUDE, whatever the
    // money became.
    // What a prize adds to the bank it is paid into, as the reward shows it: "+12 % of your bank".
    static std::string ShareOfBankText(const BrevaneUtils::Boilerplates::Money& prize,
                                       const BrevaneUtils::Boilerplates::Money& bankBefore);
    static void OfSkip(int target, int matchNo, int seasonNo, int moneyConstant,
                       float magnitudeDivisor, BrevaneUtils::Boilerplates::Money& money,
                       BrevaneUtils::Boilerplates::Followers& followers);
};
