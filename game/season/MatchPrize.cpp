// The prize of a played or a skipped match.
#include "game/season/MatchPrize.h"

#include "game/economy/BigIntegerMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

namespace {

// Works out what a match pays, in money and followers, from its target, match number and season.
// OfMatch and OfSkip both pass a short number and a magnitude through SetHumanScale, and divide
// only after that conversion. The first match of season 1 replaces the money with a fixed prize;
// OfMatch derives the followers after that replacement, OfSkip before it, so only in OfMatch do
// they follow the fixed prize.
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

std::string MatchPrize::ShareOfBankText(const Money& prize, const Money& bankBefore) {
    const double bank =
        BrevaneUtils::Boilerplates::BigIntegerMath::ToDouble(bankBefore.InternalNumber());
    // Also keeps the division below from dividing by zero.
    if (bank <= 0)
        return "All of your bank";
    const double percent =
        BrevaneUtils::Boilerplates::BigIntegerMath::ToDouble(prize.InternalNumber()) * 100 / bank;
    // A share of 0.04 would print as +0.0, so tiny shares, a zero prize included, get words
    // instead.
    if (percent < 0.1)
        return "+less than 0.1 % of your bank";
    char text[64];
    // Small shares keep a decimal, so a tenth of a per cent still reads as something.
    std::snprintf(text, sizeof text,
                  percent < 10 ? "+%.1f %% of your bank" : "+%.0f %% of your bank", percent);
    return text;
}

bool MatchPrize::IsFirstMatch(int matchNo, int seasonNo) {
    return seasonNo == 1 && matchNo == 1;
}

void MatchPrize::OfMatch(int target, int matchNo, int seasonNo, bool won, Money& money,
                         Followers& followers) {
    // Target 150 in match 4 of season 6 gives short number 600000 at magnitude 3. The cap joins
    // without a jump, since 181 / 2 is already 90.
    SetHumanScale(money, static_cast<double>(target) * matchNo * PRIZE_CONSTANT,
                  seasonNo > LAST_FREE_MAGNITUDE_SEASON ? MAX_MAGNITUDE : seasonNo / 2);
    if (!won)
        money.DivideEconomy(static_cast<uint32_t>(LOST_PRIZE_DIVISOR));
    if (IsFirstMatch(matchNo, seasonNo))
        SetToFirstPrize(money);
    // Going to human scale and back drops the digits it cannot hold; the followers then start from
    // the resulting short number and magnitude.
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
    // The cap applies to the followers alone; the money above keeps the full magnitude.
    SetHumanScale(followers, shortNumber, std::min(magnitude, MAX_MAGNITUDE));
    followers.DivideEconomy(static_cast<uint32_t>(FOLLOWERS_DIVISOR));
    if (IsFirstMatch(matchNo, seasonNo))
        SetToFirstPrize(money);
}
