// The prize of a played or a skipped match.
#include "game/season/MatchPrize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

namespace {

void SetHumanScale(Economy& amount, double shortNumber, int magnitude) {
    amount.shortNumber = shortNumber;
    amount.magnitude = magnitude;
    amount.ConvertFromHumanScale();
}

void SetToFirstPrize(Money& money) {
    money.SetToZero();
    money.AddToEconomy(static_cast<uint32_t>(MatchPrize::FIRST_PRIZE));
}

}  // namespace

bool MatchPrize::IsFirstMatch(int matchNo, int seasonNo) {
    return seasonNo == 1 && matchNo == 1;
}

void MatchPrize::OfMatch(int target, int matchNo, int seasonNo, bool won, Money& money,
                         Followers& followers) {
    SetHumanScale(money, static_cast<double>(target) * matchNo * PRIZE_CONSTANT,
                  seasonNo > LAST_FREE_MAGNITUDE_SEASON ? MAX_MAGNITUDE : seasonNo / 2);
    if (!won)
        money.DivideEconomy(static_cast<uint32_t>(LOST_PRIZE_DIVISOR));
    if (IsFirstMatch(matchNo, seasonNo))
        SetToFirstPrize(money);
    money.ConvertToHumanScale();
    money.ConvertFromHumanScale();
    SetHumanScale(followers, money.shortNumber, money.magnitude);
    followers.DivideEconomy(static_cast<uint32_t>(FOLLOWERS_DIVISOR));
}

void MatchPrize::OfSkip(int target, int matchNo, int seasonNo, int moneyConstant,
                        float magnitudeDivisor, Money& money, Followers& followers) {
    const double shortNumber = static_cast<double>(target) * matchNo * moneyConstant;
    const int magnitude =
        static_cast<int>(std::trunc(static_cast<float>(seasonNo) / magnitudeDivisor));
    SetHumanScale(money, shortNumber, magnitude);
    SetHumanScale(followers, shortNumber, std::min(magnitude, MAX_MAGNITUDE));
    followers.DivideEconomy(static_cast<uint32_t>(FOLLOWERS_DIVISOR));
    if (IsFirstMatch(matchNo, seasonNo))
        SetToFirstPrize(money);
}
