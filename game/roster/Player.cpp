// Star grade, price, followers and confidence band of a player.
#include "game/roster/Player.h"

#include "engine/core/Log.h"
#include "game/roster/PlayerPoolManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::Boilerplates::HashSet;
using BrevaneUtils::Boilerplates::Money;

namespace {

// Derives a player's stars from its rating, and from those the price, the followers and the base
// confidence. The base then sets the band that current confidence is clamped to, and the distance
// to the top of that band sets the cost of a boost or a treatment. The base must therefore be
// computed before the band is used, which InitialiseForBoot takes care of. Setting the rating
// alone updates none of the stored results. The player is in the pool's registry from enabling
// until it is disabled or destroyed.
constexpr int PERFORMANCE_PER_STAR = 25;
constexpr int CONFIDENCE_PER_STAR = 20;
constexpr int MAXIMUM_STARS = 4;
// Each grade's multiplier is 501 times the one below.
constexpr std::array<uint64_t, MAXIMUM_STARS> PRICE_MULTIPLIERS = {25, 12525, 6275025, 3143787525};
constexpr std::array<uint64_t, MAXIMUM_STARS> FOLLOWER_MULTIPLIERS = {65, 15869, 3874302,
                                                                      945874490};
constexpr uint64_t PRICE_PER_PERFORMANCE = 2000;
constexpr uint64_t FOLLOWERS_PER_PERFORMANCE = 20;
constexpr int64_t CARE_COST_PER_POINT = 5000;
constexpr int LOWEST_CONFIDENCE = 1;

// The integer, then its human scale, as an authored amount would hold it.
void SetAmount(Economy& target, uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    // The product is built as a big integer, one factor at a time. The largest multiplier,
    // 3143787525, still fits an unsigned long of 32 bits.
    mpz_class product(static_cast<unsigned long>(a));
    product *= static_cast<unsigned long>(b);
    product *= static_cast<unsigned long>(c);
    product *= static_cast<unsigned long>(d);
    target.SetToZero();
    target.AddToEconomy(product);
    // The short number and magnitude are refreshed last, so they describe the new integer;
    // PlayerOrder::CompareCost reads only those two.
    target.ConvertToHumanScale();
}

// Multiplies performance, gap and severity by 5000. A performance of 80 with a gap of 15 and
// severity 1 costs 80 x 15 x 5000 = 6000000.
Money CareCost(int64_t performance, int64_t gap, int64_t severity) {
    Money cost;
    cost.AddToEconomy(mpz_class(static_cast<long>(performance * gap * severity)));
    cost.MultiplyEconomy(static_cast<uint64_t>(CARE_COST_PER_POINT));
    return cost;
}

}  // namespace

Player::~Player() {
    PlayerPoolManager::AddToRegistry.Remove(this);
}

int Player::PlayerPerformanceToStarConversion() const {
    // Rounds up, so a grade includes its upper limit: 25 gives 1 star, 25.5 gives 2 and 89 gives
    // 4. A rating of 0 gives no star, and one above 100 gives more than 4.
    return static_cast<int>(std::ceil(playerPerformance / PERFORMANCE_PER_STAR));
}

// Stores the result as well as returning it: 1 star gives 20 and 4 stars give 80.
float Player::PlayerPerformanceToBaseConfidenceConversion() {
    playerBaseConfidence =
        static_cast<float>(PlayerPerformanceToStarConversion() * CONFIDENCE_PER_STAR);
    return playerBaseConfidence;
}

// A base of 40 gives a lower limit of 20, while a base of 20 gives 1 instead of 0.
int Player::GetMinimumValueOfConfidenceRange() const {
    const int base = static_cast<int>(playerBaseConfidence);
    // A one-star player can never fall to zero confidence.
    return base == CONFIDENCE_PER_STAR ? LOWEST_CONFIDENCE : base - CONFIDENCE_MIN_MAX_VARIANCE;
}

int Player::GetMaximumValueOfConfidenceRange() const {
    return static_cast<int>(playerBaseConfidence) + CONFIDENCE_MIN_MAX_VARIANCE;
}

float Player::ClampToBand(float confidence) const {
    return std::clamp(confidence, static_cast<float>(GetMinimumValueOfConfidenceRange()),
                      static_cast<float>(GetMaximumValueOfConfidenceRange()));
}

float Player::ManipulatePlayerCurrentConfidence(ConfidenceVariance factor) {
    // The enum's numeric value is the number of points added, and the clamp stops the sum at the
    // edge of the band.
    playerCurrentConfidence =
        ClampToBand(playerCurrentConfidence + static_cast<float>(static_cast<int32_t>(factor)));
    return playerCurrentConfidence;
}

float Player::BoostConfidenceCompletely() {
    // 100 is the top of the four-star band, so for lower grades the clamp brings it down to their
    // own top, such as 60 for two stars.
    playerCurrentConfidence = ClampToBand(100);
    return playerCurrentConfidence;
}

int Player::ConfidenceGap() const {
    const float ceiling =
        static_cast<float>(static_cast<int>(playerBaseConfidence) + CONFIDENCE_MIN_MAX_VARIANCE);
    const int gap = static_cast<int>(ceiling - playerCurrentConfidence);
    // The gap never falls below 1, so full confidence does not make care free. With base 60 and
    // current 65.5, 80 - 65.5 = 14.5 is cut to 14.
    return gap < 2 ? 1 : gap;
}

Money Player::CalculateConfidenceBoostCost() const {
    return CareCost(static_cast<int64_t>(playerPerformance), ConfidenceGap(), 1);
}

Money Player::CalculateInjuryTreatmentCost() const {
    // The magnitude of the level is what counts, so a negative enum value cannot produce a
    // negative cost.
    const int64_t severity = std::abs(static_cast<int64_t>(injuryLevel));
    return CareCost(static_cast<int64_t>(playerPerformance), ConfidenceGap(), severity);
}

void Player::FixInjuries() {
    injuryLevel = PlayerInjuryLevel::NoInjury;
}

void Player::CalculateCostAndFollowers() {
    const int stars = PlayerPerformanceToStarConversion();
    // Guards the table lookup below, where grade is stars - 1 and must stay within 0 to 3.
    if (stars < 1 || stars > MAXIMUM_STARS) {
        engine::Log::Error("Player '" + playerName + "': a rating of " +
                           std::to_string(playerPerformance) +
                           " has no star grade; price and followers are 0");
        playerMoney.SetToZero();
        playerFanFollowers.SetToZero();
        return;
    }
    // The fraction is dropped here but still counts for the stars: 75.5 is priced as 75 with the
    // four-star multiplier, 2000 x 75 x 3143787525 = 471568128750000.
    const auto performance = static_cast<uint64_t>(playerPerformance);
    const auto grade = static_cast<size_t>(stars - 1);
    SetAmount(playerMoney, PRICE_PER_PERFORMANCE, performance, PRICE_MULTIPLIERS[grade], 1);
    // Followers are multiplied by the star count as well as by the grade's multiplier; the price
    // is not.
    SetAmount(playerFanFollowers, FOLLOWERS_PER_PERFORMANCE, performance,
              static_cast<uint64_t>(stars), FOLLOWER_MULTIPLIERS[grade]);
}

void Player::InitialiseForBoot() {
    // The integers stay as computed: rebuilding them from the human scale's double would make
    // some prices one unit short (a rating of 89, for one).
    CalculateCostAndFollowers();
    PlayerPerformanceToBaseConfidenceConversion();
    // Only a negative value means unset; a confidence of 0 or more is kept.
    if (playerCurrentConfidence < 0)
        playerCurrentConfidence = playerBaseConfidence;
}

void Player::AddToMediatorRegistry(HashSet<Player*>& registry) {
    registry.Add(this);
}

void Player::OnEnableCallback() {
    PlayerPoolManager::AddToRegistry.Add(this,
                                         [this](HashSet<Player*>& r) { AddToMediatorRegistry(r); });
}

void Player::OnDisableCallback() {
    PlayerPoolManager::AddToRegistry.Remove(this);
}
