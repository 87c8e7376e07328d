/*
 * Checks when a kept replay may be played again: its rules version and the hash of its match data
 * must both equal the current ones, otherwise Refusal returns the reason as text. Each case starts
 * from the current rules and changes one of the two, so a refusal has a single cause. The hash
 * itself is tested for being repeatable and for telling texts apart.
 */
#include "tests/support/RowName.h"

#include "game/match/ReplayRules.h"

#include <gtest/gtest.h>

namespace {

struct RulesCase {
    const char* name;
    int rules;
    uint32_t hashChange;
    const char* refusal;
};

class KeptUnder : public testing::TestWithParam<RulesCase> {};

// Only a match played under these very rules and data plays again; any other says why.
TEST_P(KeptUnder, PlaysAgainOnlyUnderItsOwnRules) {
    const ReplayRules rules = ReplayRules::Current();
    MatchReplay replay;
    replay.rules = GetParam().rules;
    // A hashChange of 0 leaves the current hash as it is, and 1 flips its lowest bit, the smallest
    // difference there can be.
    replay.dataHash = rules.DataHash() ^ GetParam().hashChange;
    const std::optional<std::string> refusal = rules.Refusal(replay);
    // A null refusal in the case means the replay must be accepted.
    if (!GetParam().refusal) {
        EXPECT_FALSE(refusal) << *refusal;
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Replays, KeptUnder,
    testing::Values(RulesCase{"these rules", ReplayRules::VERSION, 0, nullptr},
                    RulesCase{"no replay kept", MatchReplay::NONE, 0, ReplayRules::NO_REPLAY},
                    RulesCase{"a later version", ReplayRules::VERSION + 1, 0,
                              ReplayRules::RULES_CHANGED},
                    RulesCase{"changed data", ReplayRules::VERSION, 1, ReplayRules::RULES_CHANGED}),
    [](const testing::TestParamInfo<RulesCase>& info) {
        // The case names contain spaces, which GoogleTest does not allow in test names.
        return test_support::NamePart(info.param.name);
    });

TEST(ReplayRules, TheDataHashTellsFilesApartAndComesOutTheSame) {
    EXPECT_EQ(ReplayRules::Hash("bowling"), ReplayRules::Hash("bowling"));
    EXPECT_NE(ReplayRules::Hash("bowling"), ReplayRules::Hash("bowlinG"));
    EXPECT_EQ(ReplayRules::Current().DataHash(), ReplayRules::Current().DataHash());
    EXPECT_NE(ReplayRules::Current().DataHash(), ReplayRules::Hash(""))
        << "the match's data files were not read";
}

}  // namespace
