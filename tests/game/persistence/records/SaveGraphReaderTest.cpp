// Shape checks when reading save records from a graph: each broken shape is refused with a
// message naming the class and the member.
#include "engine/serialization/ClassBuilder.h"
#include "engine/serialization/ListBuilder.h"
#include "game/persistence/records/SaveGraphReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace engine::nrbf;

// The expected messages spell this name out inside list type names, so changing it means changing
// them too.
const std::string LIB = "Lib";

// The member is declared as Object so that a value of any type can be stored in it. The rest of
// the player is valid, which leaves the confidence as the only thing the reader can object to.
NodeRef PlayerWithConfidence(Graph& g, Value confidence) {
    return ClassBuilder(g, "PlayerSaveStructure", LIB)
        .String("playerNationality", "India")
        .String("playerName", "Ravi")
        .Member("playerConfidence", TypeInfo::Object(), confidence)
        .Int32("playerInjuryLevel", 0)
        .Boolean("playerSelection", true)
        .Build();
}

// Builds a well-formed list, so the cases that use it test the entries and not the list around
// them.
NodeRef List(Graph& g, const char* elementClass, std::vector<Value> elements) {
    return ListBuilder(g).FromAdditions(elementClass, LIB, std::move(elements));
}

// A Save with the given members; each member is declared as Object, which the reader accepts.
void SetSave(Graph& g, std::vector<std::pair<std::string, Value>> members) {
    ClassBuilder save(g, "Save", LIB);
    for (auto& [name, value] : members)
        save.Member(name, TypeInfo::Object(), value);
    // The object is built only after all members are added. Without SetRoot the graph would have
    // no root and fail for that reason instead.
    g.SetRoot(save.Build());
}

// A Save with five null members is valid, so a case can break one member and be sure that the
// error comes from there. Some tests pick entries by position: 1 is playerList, 3 overseerList and
// 4 matchProgression.
std::vector<std::pair<std::string, Value>> EmptySaveMembers() {
    return {{"merchandiseList", Null{}},
            {"playerList", Null{}},
            {"teamList", Null{}},
            {"overseerList", Null{}},
            {"matchProgression", Null{}}};
}

// Replaces the member with the given name and leaves the others null. A misspelt name replaces
// nothing and gives a valid Save, which a case expecting an error would then report as read.
void SetSaveWith(Graph& g, const std::string& member, Value value) {
    auto members = EmptySaveMembers();
    for (auto& entry : members) {
        if (entry.first == member)
            entry.second = value;
    }
    SetSave(g, members);
}

// The callback has to add MatchNationPool itself, in the form its test needs. It runs between
// SeasonNo and MatchTargetList, so the member keeps its place among the others.
NodeRef Progression(Graph& g, const std::function<void(ClassBuilder&)>& pool) {
    ClassBuilder builder(g, "MatchProgressionSaveStructure", LIB);
    builder.Int32("MatchNo", 1).Int32("SeasonNo", 2);
    pool(builder);
    return builder.Int32Array("MatchTargetList", {20})
        .Int32Array("PlayerMatchScoreList", {0})
        .BooleanArray("WinStatusList", {false})
        .Build();
}

// One broken graph and the exact message it must give. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct ShapeCase {
    const char* name;
    std::function<void(Graph&)> build;
    const char* error;
};

class SaveGraphReaderRejects : public testing::TestWithParam<ShapeCase> {};

// The whole message is compared, so renaming a class or member or rewording an error in the reader
// shows up here.
TEST_P(SaveGraphReaderRejects, BrokenShapes) {
    Graph graph;
    GetParam().build(graph);
    auto read = SaveGraphReader::Read(graph);
    // Fatal, because there is no error to compare when the read succeeded.
    ASSERT_FALSE(read.IsOk());
    EXPECT_EQ(read.Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveGraphReaderRejects,
    testing::Values(
        ShapeCase{"NoRoot", [](Graph&) {}, "the root object is not a Save"},
        ShapeCase{"RootOfAnotherClass",
                  [](Graph& g) { g.SetRoot(ClassBuilder(g, "Other", LIB).Build()); },
                  "the root object is not a Save"},
        ShapeCase{"MissingMember",
                  [](Graph& g) {
                      auto members = EmptySaveMembers();
                      // Position 1 is playerList. Removing it differs from setting it to null: a
                      // null list is accepted, a missing member is not.
                      members.erase(members.begin() + 1);
                      SetSave(g, members);
                  },
                  "Save.playerList: missing"},
        ShapeCase{"WrongPrimitive",
                  [](Graph& g) {
                      // The literal 40 is stored as an integer. The reader does not convert it to
                      // a float, even though the number would fit.
                      SetSaveWith(g, "playerList",
                                  List(g, "PlayerSaveStructure", {PlayerWithConfidence(g, 40)}));
                  },
                  "PlayerSaveStructure.playerConfidence: expected Single"},
        ShapeCase{"NullPrimitive",
                  [](Graph& g) {
                      // Null stands for empty in texts, arrays and lists, but a number has no such
                      // form, so here it gives the same error as a wrong type.
                      SetSaveWith(
                          g, "playerList",
                          List(g, "PlayerSaveStructure", {PlayerWithConfidence(g, Null{})}));
                  },
                  "PlayerSaveStructure.playerConfidence: expected Single"},
        ShapeCase{"EntryOfAnotherClass",
                  [](Graph& g) {
                      // This team has no members at all, yet the error is about its class: the
                      // class of an entry is checked before its members are read.
                      NodeRef team = ClassBuilder(g, "TeamSaveStructure", LIB).Build();
                      SetSaveWith(g, "playerList", List(g, "PlayerSaveStructure", {team}));
                  },
                  "Save.playerList: entry 0 is not a PlayerSaveStructure"},
        ShapeCase{"ListIsAString",
                  [](Graph& g) { SetSaveWith(g, "teamList", g.InternString("x")); },
                  "Save.teamList: expected an object"},
        ShapeCase{"ListIsAnotherClass",
                  [](Graph& g) { SetSaveWith(g, "teamList", ClassBuilder(g, "Bag", LIB).Build()); },
                  "Save.teamList: Bag is not a List"},
        ShapeCase{"ListSizeBeyondItems",
                  [](Graph& g) {
                      // The list is put together by hand because its size has to disagree with its
                      // array: _size says 1 while _items holds nothing. Reading by size alone
                      // would run past the end of the array.
                      NodeRef items = g.AddArray(TypeInfo::Class("TeamSaveStructure", LIB), {});
                      // The class name has to look like a generic List, or the reader would stop
                      // at "is not a List" as it does for Bag and never compare the sizes.
                      NodeRef list =
                          ClassBuilder(
                              g, "System.Collections.Generic.List`1[[TeamSaveStructure, Lib]]", "")
                              .Member("_items", TypeInfo::Object(), items)
                              .Int32("_size", 1)
                              .Int32("_version", 1)
                              .Build();
                      SetSaveWith(g, "teamList", list);
                  },
                  "Save.teamList: System.Collections.Generic.List`1[[TeamSaveStructure, "
                  "Lib]]._size: larger than _items"},
        ShapeCase{"ArrayOfTheWrongPrimitive",
                  [](Graph& g) {
                      // All other members have the right type, so reading gets as far as the
                      // checklist. Integers 1 and 0 are not taken for true and false.
                      NodeRef team = ClassBuilder(g, "TeamSaveStructure", LIB)
                                         .String("teamNationality", "India")
                                         .Single("teamFollowerCountShortNumber", 1)
                                         .Int32("teamFollowerCountMagnitude", 1)
                                         .Int32Array("teamChecklistState", {1, 0})
                                         .Build();
                      SetSaveWith(g, "teamList", List(g, "TeamSaveStructure", {team}));
                  },
                  "TeamSaveStructure.teamChecklistState: expected an array of Boolean"},
        ShapeCase{"ProgressionOfAnotherClass",
                  [](Graph& g) {
                      // Unlike the lists, this member holds its record directly, so the class is
                      // checked on the member's own value.
                      SetSaveWith(g, "matchProgression", ClassBuilder(g, "Bag", LIB).Build());
                  },
                  "Save.matchProgression: expected a MatchProgressionSaveStructure"},
        ShapeCase{"NationPoolOfNumbers",
                  [](Graph& g) {
                      // The callback adds the pool under its right name but as integers, so the
                      // member is found and only its element type is wrong.
                      SetSaveWith(g, "matchProgression", Progression(g, [](ClassBuilder& b) {
                                      b.Int32Array("MatchNationPool", {1});
                                  }));
                  },
                  "MatchProgressionSaveStructure.MatchNationPool: expected an array of strings"},
        ShapeCase{
            "NullInvestment",
            [](Graph& g) {
                // The array is valid and its single entry is null. Null may replace a whole list
                // in a Save, but not an entry inside one.
                NodeRef investments = g.AddArray(
                    TypeInfo::Class("MerchandiseAdvertiseInvestmentSaveStructure", LIB), {Null{}});
                // The arrays of flags and times are empty, which is allowed, so the investments
                // are the one broken member.
                NodeRef item =
                    ClassBuilder(g, "MerchandiseSaveStructure", LIB)
                        .String("merchandiseCategory", "Bat")
                        .String("merchandiseName", "Willow")
                        .Boolean("merchandiseLaunched", false)
                        .Single("merchandiseTotalLifetimeSalesMoneyShortNumber", 0)
                        .Int32("merchandiseTotalLifetimeSalesMoneyMagnitude", 0)
                        .BooleanArray("merchandiseChecklistState", {})
                        .Int64Array("merchandiseAdEndCampaignTimeStamp", {})
                        .Int64Array("merchandiseAdExitTime", {})
                        .Member("merchandiseAdvertiseInvestment", TypeInfo::Object(), investments)
                        .Build();
                SetSaveWith(g, "merchandiseList", List(g, "MerchandiseSaveStructure", {item}));
            },
            "MerchandiseSaveStructure.merchandiseAdvertiseInvestment: entry 0 is not a "
            "MerchandiseAdvertiseInvestmentSaveStructure"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Shows what null turns into for each kind of member: a text and an array inside a record become
// empty, while a list of the Save stays absent.
TEST(SaveGraphReader, ReadsNullTextsAndArraysAsEmpty) {
    Graph graph;
    NodeRef overseer = ClassBuilder(graph, "OverseerSaveStructure", LIB)
                           .String("overseerIdentifier", "Player")
                           .Single("overseerMoneyShortNumber", 2)
                           .Int32("overseerMoneyMagnitude", 1)
                           .Single("overseerFanFollowersShortNumber", 3)
                           .Int32("overseerFanFollowersMagnitude", 1)
                           .Int32("overseerControlMode", 0)
                           .String("overseerAssignedTeam", "India")
                           .Member("overseerSponsorName", TypeInfo::String(), Null{})
                           .Build();
    // The null is declared as a string array here, so the member has its proper type and only its
    // value is missing.
    NodeRef progression = Progression(graph, [](ClassBuilder& b) {
        b.Member("MatchNationPool", TypeInfo::StringArray(), Null{});
    });
    auto members = EmptySaveMembers();
    // The positions follow EmptySaveMembers: 3 is overseerList and 4 is matchProgression. The
    // other three stay null.
    members[3].second = List(graph, "OverseerSaveStructure", {overseer});
    members[4].second = progression;
    SetSave(graph, members);
    auto read = SaveGraphReader::Read(graph);
    ASSERT_TRUE(read.IsOk()) << read.Error();
    ASSERT_TRUE(read.Get().overseerList.has_value());
    ASSERT_EQ(read.Get().overseerList->size(), 1u);
    EXPECT_EQ(read.Get().overseerList->front().overseerSponsorName, "");
    // A text read after the same pattern but not null keeps its value, so the reader does not
    // simply blank the record's texts.
    EXPECT_EQ(read.Get().overseerList->front().overseerAssignedTeam, "India");
    ASSERT_TRUE(read.Get().matchProgression.has_value());
    EXPECT_TRUE(read.Get().matchProgression->MatchNationPool.empty());
    // The 2 comes from Progression and shows that the null pool did not disturb the members around
    // it.
    EXPECT_EQ(read.Get().matchProgression->SeasonNo, 2);
    // A null list must not become an empty one, or saving again would write a list object where
    // the file had null.
    EXPECT_FALSE(read.Get().playerList.has_value());
}

}  // namespace
