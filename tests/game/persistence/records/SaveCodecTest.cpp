// The save file's encoding against the reference file, round trips of every record kind, and
// decoding of damaged files.
#include "tests/game/persistence/records/GoldenSave.h"

#include "engine/serialization/GenericList.h"
#include "engine/serialization/NrbfReader.h"
#include "game/persistence/records/SaveCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using engine::nrbf::Graph;

// Each member gets its own check, so a failure names the member that differs. ExpectSameList
// passes this function as its comparison, which is why it takes two plain records and returns
// nothing.
void ExpectSameMerchandise(const MerchandiseSaveStructure& a, const MerchandiseSaveStructure& b) {
    EXPECT_EQ(a.merchandiseCategory, b.merchandiseCategory);
    EXPECT_EQ(a.merchandiseName, b.merchandiseName);
    EXPECT_EQ(a.merchandiseLaunched, b.merchandiseLaunched);
    EXPECT_EQ(a.merchandiseTotalLifetimeSalesMoneyShortNumber,
              b.merchandiseTotalLifetimeSalesMoneyShortNumber);
    EXPECT_EQ(a.merchandiseTotalLifetimeSalesMoneyMagnitude,
              b.merchandiseTotalLifetimeSalesMoneyMagnitude);
    EXPECT_EQ(a.merchandiseChecklistState, b.merchandiseChecklistState);
    EXPECT_EQ(a.merchandiseAdEndCampaignTimeStamp, b.merchandiseAdEndCampaignTimeStamp);
    EXPECT_EQ(a.merchandiseAdExitTime, b.merchandiseAdExitTime);
    // The lengths must match before the loop uses positions of a to index b. A fatal assertion
    // leaves this helper only; the comparison that called it goes on.
    ASSERT_EQ(a.merchandiseAdvertiseInvestment.size(), b.merchandiseAdvertiseInvestment.size());
    for (size_t i = 0; i < a.merchandiseAdvertiseInvestment.size(); ++i) {
        EXPECT_EQ(a.merchandiseAdvertiseInvestment[i].shortNumber,
                  b.merchandiseAdvertiseInvestment[i].shortNumber);
        EXPECT_EQ(a.merchandiseAdvertiseInvestment[i].magnitude,
                  b.merchandiseAdvertiseInvestment[i].magnitude);
    }
}

// Floats are compared exactly, without a tolerance, here and in the other helpers: a stored value
// has to come back as the same number, not a near one.
void ExpectSamePlayer(const PlayerSaveStructure& a, const PlayerSaveStructure& b) {
    EXPECT_EQ(a.playerNationality, b.playerNationality);
    EXPECT_EQ(a.playerName, b.playerName);
    EXPECT_EQ(a.playerConfidence, b.playerConfidence);
    EXPECT_EQ(a.playerInjuryLevel, b.playerInjuryLevel);
    EXPECT_EQ(a.playerSelection, b.playerSelection);
}

void ExpectSameTeam(const TeamSaveStructure& a, const TeamSaveStructure& b) {
    EXPECT_EQ(a.teamNationality, b.teamNationality);
    EXPECT_EQ(a.teamFollowerCountShortNumber, b.teamFollowerCountShortNumber);
    EXPECT_EQ(a.teamFollowerCountMagnitude, b.teamFollowerCountMagnitude);
    EXPECT_EQ(a.teamChecklistState, b.teamChecklistState);
}

void ExpectSameOverseer(const OverseerSaveStructure& a, const OverseerSaveStructure& b) {
    EXPECT_EQ(a.overseerIdentifier, b.overseerIdentifier);
    EXPECT_EQ(a.overseerMoneyShortNumber, b.overseerMoneyShortNumber);
    EXPECT_EQ(a.overseerMoneyMagnitude, b.overseerMoneyMagnitude);
    EXPECT_EQ(a.overseerFanFollowersShortNumber, b.overseerFanFollowersShortNumber);
    EXPECT_EQ(a.overseerFanFollowersMagnitude, b.overseerFanFollowersMagnitude);
    EXPECT_EQ(a.overseerControlMode, b.overseerControlMode);
    EXPECT_EQ(a.overseerAssignedTeam, b.overseerAssignedTeam);
    EXPECT_EQ(a.overseerSponsorName, b.overseerSponsorName);
}

void ExpectSameProgression(const MatchProgressionSaveStructure& a,
                           const MatchProgressionSaveStructure& b) {
    EXPECT_EQ(a.MatchNo, b.MatchNo);
    EXPECT_EQ(a.SeasonNo, b.SeasonNo);
    EXPECT_EQ(a.MatchNationPool, b.MatchNationPool);
    EXPECT_EQ(a.MatchTargetList, b.MatchTargetList);
    EXPECT_EQ(a.PlayerMatchScoreList, b.PlayerMatchScoreList);
    EXPECT_EQ(a.WinStatusList, b.WinStatusList);
}

// Compares two optional lists entry by entry with the given function. An absent list and a present
// list with no entries count as different, because the file stores them differently.
template <typename T, typename Compare>
void ExpectSameList(const std::optional<std::vector<T>>& a, const std::optional<std::vector<T>>& b,
                    Compare compare) {
    // Once this holds, testing a alone is enough: when a has a value, b has one too and can be
    // dereferenced.
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a)
        return;
    ASSERT_EQ(a->size(), b->size());
    for (size_t i = 0; i < a->size(); ++i) {
        // The member checks print only the member's name. The trace adds the index, so a failure
        // in a list of 160 players can be found.
        SCOPED_TRACE("entry " + std::to_string(i));
        compare((*a)[i], (*b)[i]);
    }
}

// The helpers run first so that a difference is reported by list, entry and member. The comparison
// of the whole records at the end gives only true or false, but it does not depend on the helpers'
// lists of members being complete.
void ExpectSameSave(const Save& a, const Save& b) {
    ExpectSameList(a.merchandiseList, b.merchandiseList, ExpectSameMerchandise);
    ExpectSameList(a.playerList, b.playerList, ExpectSamePlayer);
    ExpectSameList(a.teamList, b.teamList, ExpectSameTeam);
    ExpectSameList(a.overseerList, b.overseerList, ExpectSameOverseer);
    // This must be fatal, since the next step dereferences both optionals after testing only a.
    ASSERT_EQ(a.matchProgression.has_value(), b.matchProgression.has_value());
    if (a.matchProgression)
        ExpectSameProgression(*a.matchProgression, *b.matchProgression);
    EXPECT_TRUE(a == b);
}

// The check is non-fatal because a fatal GoogleTest assertion returns without a value and can't be
// used in a function that returns a Save. After a failed decode the caller gets a default Save and
// carries on, with the failure already recorded.
Save Decoded(const std::vector<uint8_t>& bytes) {
    auto decoded = SaveCodec::Decode(bytes);
    EXPECT_TRUE(decoded.IsOk()) << decoded.Error();
    return decoded ? decoded.Take() : Save{};
}

// Derives every value from the seed, so items differ from each other but are the same in each run.
// Seed 3 gives launched false, short number 3.75, magnitude 3 and a checklist of true, false,
// false, true, false.
MerchandiseSaveStructure Item(const std::string& category, const std::string& name, int seed) {
    // The values are matched to members by position, so their order has to follow the struct's
    // declaration. The four empty braces are the lists that the loop fills.
    MerchandiseSaveStructure item{category, name, seed % 2 == 0, 1.25f * seed, seed % 7, {}, {},
                                  {},       {}};
    for (int channel = 0; channel < 5; ++channel) {
        item.merchandiseChecklistState.push_back((seed + channel) % 3 == 0);
        // Channel 0 holds zero and the other four a number far beyond 32 bits, so a value cut to
        // 32 bits anywhere on the way would come back changed.
        item.merchandiseAdEndCampaignTimeStamp.push_back(channel == 0 ? 0
                                                                      : 638500000000000000 + seed);
        // These sit at the very bottom of the signed 64-bit range. Adding the channel moves
        // upwards, so nothing overflows.
        item.merchandiseAdExitTime.push_back(INT64_MIN + channel);
        // Multiples of one half are exact in binary, so the pairs run from 0.0 and 0 to 2.0 and 4
        // without rounding.
        item.merchandiseAdvertiseInvestment.push_back({0.5f * channel, channel});
    }
    return item;
}

// FullSave relies on both the order and the count: teams take entries 0 to 7, players cycle
// through them with i % 8, and the match pool is the slice that starts at entry 1.
const char* const NATIONS[] = {"India",        "Pakistan",    "Australia",   "West Indies",
                               "South Africa", "New Zealand", "Afghanistan", "England"};

// A save the size of a whole game: 8 teams, 160 players, 2 overseers, 30 items.
Save FullSave() {
    Save save;
    const char* const categories[] = {"Bat", "Ball", "Cap", "Gloves", "Jersey", "Sunglasses"};
    save.merchandiseList.emplace();
    // With i % 6 each of the six categories gets five items. The count of 30 also matters to the
    // capacity test, which expects it to round up to 32.
    for (int i = 0; i < 30; ++i) {
        save.merchandiseList->push_back(Item(categories[i % 6], "Item " + std::to_string(i), i));
    }
    save.playerList.emplace();
    for (int i = 0; i < 160; ++i) {
        // Confidence runs from 20.5 to 59.5, except for player 3, whose -1 puts a negative number
        // in the list. The last value is true for the first 11 of every 20 consecutive players, 88
        // in all.
        save.playerList->push_back({NATIONS[i % 8], "Player " + std::to_string(i),
                                    i == 3 ? -1.0f : 20.5f + static_cast<float>(i % 40), i % 3,
                                    i % 20 < 11});
    }
    save.teamList.emplace();
    for (int i = 0; i < 8; ++i) {
        // The first and last checklist flags depend on the index, so team 0 gets true, false,
        // true, false, false and team 7 gets false, false, true, false, true. A list that lost its
        // order would not match.
        save.teamList->push_back({NATIONS[i], 3.5f * i, i, {i == 0, false, true, false, i == 7}});
    }
    // The name with Ü takes more bytes in UTF-8 than it has characters, so a text length counted
    // in characters would not fit it.
    save.overseerList = std::vector<OverseerSaveStructure>{
        {"Player", 999.999f, 3, 51.0f, 1, 0, "India", ""},
        {"Rival Bank Über", 1.0f, 100, 0.001f, 0, 1, "West Indies", "Crescent Mills"}};
    // The range NATIONS + 1 to NATIONS + 8 excludes its end and gives seven nations, Pakistan to
    // England. The three lists after it have seven entries as well.
    save.matchProgression =
        MatchProgressionSaveStructure{3,
                                      12,
                                      std::vector<std::string>(NATIONS + 1, NATIONS + 8),
                                      {20, 25, 30, 35, 40, 45, 50},
                                      {21, 30, 0, 0, 0, 0, 0},
                                      {true, true, false, false, false, false, false}};
    return save;
}

// The input records do not come from the decoder, so this checks the encoder alone. A mistake that
// encoder and decoder share would survive a round trip but not this comparison.
TEST(SaveCodec, EncodesTheReferenceSaveToItsExactBytes) {
    std::vector<uint8_t> golden = golden::Bytes();
    // Checks the fixture before the encoder: a reference file that was cut or replaced fails here,
    // not as an encoding difference.
    ASSERT_EQ(golden.size(), 4036u);
    std::vector<uint8_t> encoded = SaveCodec::Encode(golden::Records());
    ASSERT_EQ(encoded.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) {
        // Stops at the first differing byte. One extra or lost byte shifts everything behind it,
        // so later offsets would say nothing more about the cause.
        ASSERT_EQ(encoded[i], golden[i]) << "first difference at offset " << i;
    }
}

// The counterpart of the encoding test: the expected records are built without the codec, so the
// decoder is checked on its own.
TEST(SaveCodec, DecodesTheReferenceFileToItsRecords) {
    ExpectSameSave(Decoded(golden::Bytes()), golden::Records());
}

TEST(SaveCodec, RoundTripsEveryRecordKind) {
    // Here every list is present with no entries and the progression is a default one. Save{} in
    // the loop below has none of them at all, and the two have to stay distinct through the file.
    Save empty;
    empty.merchandiseList.emplace();
    empty.playerList.emplace();
    empty.teamList.emplace();
    empty.overseerList.emplace();
    empty.matchProgression.emplace();
    // Mixes present and absent members in one save, so a null member stands next to full lists and
    // must not shift them.
    Save partial = FullSave();
    partial.playerList.reset();
    partial.matchProgression.reset();
    for (const Save& save : {FullSave(), Save{}, empty, partial}) {
        std::vector<uint8_t> bytes = SaveCodec::Encode(save);
        Save decoded = Decoded(bytes);
        ExpectSameSave(decoded, save);
        // Encoding the decoded save again must give the same bytes, so loading and saving without
        // a change leaves the file as it was.
        EXPECT_EQ(SaveCodec::Encode(decoded), bytes);
    }
}

// The array behind a list is longer than the list, as if entries had been added one at a time:
// capacity starts at 4 and doubles until they fit. So 2 entries give 4, 8 stay at 8, 30 give 32
// and 160 give 256.
TEST(SaveCodec, WritesListsWithTheCapacityOfAGrownList) {
    Save save = FullSave();
    auto graph = engine::nrbf::NrbfReader::Read(SaveCodec::Encode(save));
    ASSERT_TRUE(graph.IsOk()) << graph.Error();
    const auto* root = graph.Get().ClassAt(*graph.Get().Root());
    ASSERT_NE(root, nullptr);
    // Both tables follow the order of the root's members: merchandise, players, teams, overseers.
    // The loop index is also the index into root->values.
    const size_t sizes[] = {30, 160, 8, 2};
    const size_t capacities[] = {32, 256, 8, 4};
    for (size_t member = 0; member < 4; ++member) {
        const auto* list = graph.Get().ClassAt(root->values[member]);
        ASSERT_NE(list, nullptr);
        const auto* items = graph.Get().ArrayAt(list->values[0]);
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->elements.size(), capacities[member]);
        // The cast is needed because a Value holds one of several types and equality includes
        // which one it is; the same number in another integer type would not match.
        EXPECT_EQ(list->values[1], engine::nrbf::Value(static_cast<int32_t>(sizes[member])));
        // The third value of a list is its version, which equals the size here: one step for each
        // entry added.
        EXPECT_EQ(list->values[2], engine::nrbf::Value(static_cast<int32_t>(sizes[member])));
    }
}

// Only the player list is set, so one file shows both forms: null for an absent list, and a list
// object with its own array for an empty one.
TEST(SaveCodec, AnEmptyListHoldsAZeroLengthArrayAndANullListIsNull) {
    Save save;
    save.playerList.emplace();
    auto graph = engine::nrbf::NrbfReader::Read(SaveCodec::Encode(save));
    ASSERT_TRUE(graph.IsOk()) << graph.Error();
    const auto* root = graph.Get().ClassAt(*graph.Get().Root());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(std::holds_alternative<engine::nrbf::Null>(root->values[0]));
    const auto* list = graph.Get().ClassAt(root->values[1]);
    ASSERT_NE(list, nullptr);
    const auto* items = graph.Get().ArrayAt(list->values[0]);
    ASSERT_NE(items, nullptr);
    // The first capacity of 4 applies only once something has been added. Without entries the
    // array has length zero.
    EXPECT_TRUE(items->elements.empty());
    EXPECT_EQ(list->values[2], engine::nrbf::Value(int32_t{0}));
}

// The library name appears in more than one place in the file, including inside the names of
// generic list types, and all of them have to follow the argument.
TEST(SaveCodec, UsesTheLibraryNameItIsGiven) {
    const std::string library = "CreaseGame, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    Save save = FullSave();
    std::vector<uint8_t> bytes = SaveCodec::Encode(save, library);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find(library), std::string::npos);
    // A list's type name contains the name of its element's library, so it has to be built with
    // the given name too.
    EXPECT_NE(text.find(engine::nrbf::GenericList::TypeName("PlayerSaveStructure", library)),
              std::string::npos);
    // One type name with a fixed library in it would leave this text in the file.
    EXPECT_EQ(text.find("Assembly-CSharp"), std::string::npos);
    // The decoder is not told the library, so it has to read records whatever name they carry.
    ExpectSameSave(Decoded(bytes), save);
}

// Saving over a longer file leaves its tail after the message end; it must not matter.
TEST(SaveCodec, IgnoresAnOlderLongerFileLeftAfterTheMessageEnd) {
    std::vector<uint8_t> file = SaveCodec::Encode(FullSave());
    std::vector<uint8_t> shorter = SaveCodec::Encode(golden::Records());
    // The copy below needs this: a longer source would write past the end of file, and one of
    // equal length would leave no tail to ignore.
    ASSERT_LT(shorter.size(), file.size());
    std::copy(shorter.begin(), shorter.end(), file.begin());
    ExpectSameSave(Decoded(file), golden::Records());
}

// Tries each length from zero up to one byte short of the whole. Even the file that lacks only its
// last byte must be refused, so a save whose writing was interrupted never loads as a complete
// one.
TEST(SaveCodec, RefusesTheReferenceFileCutAtAnyLength) {
    std::vector<uint8_t> golden = golden::Bytes();
    for (size_t length = 0; length < golden.size(); ++length) {
        // The span views the first bytes without copying, so the decoder sees an input that ends
        // exactly at the cut.
        auto decoded = SaveCodec::Decode(std::span(golden.data(), length));
        EXPECT_FALSE(decoded.IsOk()) << "cut at " << length;
        EXPECT_FALSE(decoded.Error().empty());
    }
}

// Damage may or may not be noticed, and both results are accepted. An error needs a message, and a
// save that decodes must itself encode to a file that decodes again.
TEST(SaveCodec, DecodesDamagedFilesToASaveOrAnError) {
    const std::vector<uint8_t> golden = golden::Bytes();
    // The fixed seed gives the same damage in each run, so the round number in a failure message
    // is enough to reproduce it.
    std::mt19937 random(77);
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes = golden;
        // The limit is drawn anew at each pass. Pass 0 always runs, pass 1 runs for two draws in
        // three and pass 2 for one in three, so a round changes one to three bytes, possibly the
        // same one twice.
        for (int i = 0; i < 1 + static_cast<int>(random() % 3); ++i) {
            size_t at = random() % bytes.size();
            // Half the time the byte becomes a random one, otherwise only its top bit flips, as
            // from 0x05 to 0x85. In the highest byte of an integer that flip changes the sign.
            bytes[at] = static_cast<uint8_t>(random() % 2 == 0 ? random() : bytes[at] ^ 0x80);
        }
        auto decoded = SaveCodec::Decode(bytes);
        // A changed letter in a name or a changed digit in a number still leaves a well-formed
        // file, so success is normal here.
        if (!decoded) {
            EXPECT_FALSE(decoded.Error().empty());
            continue;
        }
        std::vector<uint8_t> again = SaveCodec::Encode(decoded.Get());
        auto redecoded = SaveCodec::Decode(again);
        ASSERT_TRUE(redecoded.IsOk()) << "round " << round << ": " << redecoded.Error();
        // Compares bytes and not records, because a damaged float may decode as NaN, which is not
        // equal even to itself.
        EXPECT_EQ(SaveCodec::Encode(redecoded.Get()), again) << "round " << round;
    }
}

}  // namespace
