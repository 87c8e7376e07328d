// Mapping of every save record to class objects, lists and arrays of the graph.
#include "game/persistence/records/SaveGraphBuilder.h"

#include "engine/serialization/ClassBuilder.h"
#include "engine/serialization/GenericList.h"
#include "engine/serialization/ListBuilder.h"

namespace {

using engine::nrbf::ClassBuilder;
using engine::nrbf::Graph;
using engine::nrbf::NodeRef;
using engine::nrbf::Null;
using engine::nrbf::TypeInfo;
using engine::nrbf::Value;

// Turns a Save into one object graph from the bottom up. The record methods add a class object
// through ClassBuilder and return its NodeRef, which the caller places as a list element, an array
// element or a member value. List and MatchProgression write an absent optional as Null, so it
// stays distinct from an empty one. Member names and value kinds here have to agree with what
// SaveGraphReader asks for, so the two change together. A Builder serves a single Save, because
// Build moves the graph out when it finishes.
class Builder {
  public:
    explicit Builder(const std::string& library) : library(library), lists(graph) {}

    Graph Build(const Save& save);

  private:
    // The encode callback turns one record into its node; a lambda that captures this lets the
    // private record methods serve here.
    template <typename T, typename Encode>
    Value List(const std::optional<std::vector<T>>& records, Encode encode);
    TypeInfo ListType(const char* elementClass) const;
    TypeInfo ClassType(const std::string& className) const;

    Value MatchProgression(const std::optional<MatchProgressionSaveStructure>& record);
    NodeRef Merchandise(const MerchandiseSaveStructure& record);
    NodeRef Investment(const MerchandiseAdvertiseInvestmentSaveStructure& record);
    NodeRef Player(const PlayerSaveStructure& record);
    NodeRef Team(const TeamSaveStructure& record);
    NodeRef Overseer(const OverseerSaveStructure& record);

    std::string library;
    // Has to stay declared before lists: members are constructed in declaration order, and the
    // constructor hands this graph to lists.
    Graph graph;
    engine::nrbf::ListBuilder lists;
};

// Nests the work inside the member chain: the arguments of each Member call encode a whole list
// before that member is attached. The declared type is given even when the value is Null, so an
// absent list still carries its type.
Graph Builder::Build(const Save& save) {
    NodeRef root =
        ClassBuilder(graph, Save::CLASS_NAME, library)
            .Member("merchandiseList", ListType(MerchandiseSaveStructure::CLASS_NAME),
                    List(save.merchandiseList, [this](const auto& r) { return Merchandise(r); }))
            .Member("playerList", ListType(PlayerSaveStructure::CLASS_NAME),
                    List(save.playerList, [this](const auto& r) { return Player(r); }))
            .Member("teamList", ListType(TeamSaveStructure::CLASS_NAME),
                    List(save.teamList, [this](const auto& r) { return Team(r); }))
            .Member("overseerList", ListType(OverseerSaveStructure::CLASS_NAME),
                    List(save.overseerList, [this](const auto& r) { return Overseer(r); }))
            .Member("matchProgression", ClassType(MatchProgressionSaveStructure::CLASS_NAME),
                    MatchProgression(save.matchProgression))
            .Build();
    // The root can be named only now, since its reference comes from the finished chain above.
    graph.SetRoot(root);
    // A data member is not moved implicitly on return, so without std::move the whole graph would
    // be copied.
    return std::move(graph);
}

// Encodes the records in their order and then wraps the resulting references in a list object. A
// missing optional gives Null, while a present vector with no records still goes through
// FromAdditions and gives a list with no entries.
template <typename T, typename Encode>
Value Builder::List(const std::optional<std::vector<T>>& records, Encode encode) {
    if (!records)
        return Null{};
    std::vector<Value> elements;
    elements.reserve(records->size());
    for (const T& record : *records)
        elements.push_back(encode(record));
    // The element class name comes from the record type itself, so a new record type needs a
    // CLASS_NAME to be usable here.
    return lists.FromAdditions(T::CLASS_NAME, library, std::move(elements));
}

// List<T> belongs to the .NET system library, so the member is typed as a system class; the game's
// library appears only inside the generic name, as part of the element type.
TypeInfo Builder::ListType(const char* elementClass) const {
    return TypeInfo::SystemClass(engine::nrbf::GenericList::TypeName(elementClass, library));
}

// For types that live in the game's own library, including array types when the caller appends
// "[]" to the name.
TypeInfo Builder::ClassType(const std::string& className) const {
    return TypeInfo::Class(className, library);
}

// The lists are written at their own lengths without being matched to each other;
// SeasonPreferences::Write evens them out later, when the season goes to the keys.
Value Builder::MatchProgression(const std::optional<MatchProgressionSaveStructure>& record) {
    if (!record)
        return Null{};
    return ClassBuilder(graph, MatchProgressionSaveStructure::CLASS_NAME, library)
        .Int32("MatchNo", record->MatchNo)
        .Int32("SeasonNo", record->SeasonNo)
        .StringArray("MatchNationPool", record->MatchNationPool)
        .Int32Array("MatchTargetList", record->MatchTargetList)
        .Int32Array("PlayerMatchScoreList", record->PlayerMatchScoreList)
        .BooleanArray("WinStatusList", record->WinStatusList)
        .Build();
}

// The investments are a plain array of class objects, not a List<T>, so they bypass List. Their
// nodes are added first, then the array that refers to them, then the item that refers to the
// array.
NodeRef Builder::Merchandise(const MerchandiseSaveStructure& record) {
    const std::string investmentClass = MerchandiseAdvertiseInvestmentSaveStructure::CLASS_NAME;
    std::vector<Value> investments;
    for (const auto& investment : record.merchandiseAdvertiseInvestment) {
        investments.push_back(Investment(investment));
    }
    // The array takes its element type, while the member below takes the array type: the class
    // name alone here, the same name followed by "[]" there. An item without investments gets an
    // empty array, not Null.
    NodeRef investmentArray = graph.AddArray(ClassType(investmentClass), std::move(investments));
    return ClassBuilder(graph, MerchandiseSaveStructure::CLASS_NAME, library)
        .String("merchandiseCategory", record.merchandiseCategory)
        .String("merchandiseName", record.merchandiseName)
        .Boolean("merchandiseLaunched", record.merchandiseLaunched)
        .Single("merchandiseTotalLifetimeSalesMoneyShortNumber",
                record.merchandiseTotalLifetimeSalesMoneyShortNumber)
        .Int32("merchandiseTotalLifetimeSalesMoneyMagnitude",
               record.merchandiseTotalLifetimeSalesMoneyMagnitude)
        .BooleanArray("merchandiseChecklistState", record.merchandiseChecklistState)
        .Int64Array("merchandiseAdEndCampaignTimeStamp", record.merchandiseAdEndCampaignTimeStamp)
        .Int64Array("merchandiseAdExitTime", record.merchandiseAdExitTime)
        .Member("merchandiseAdvertiseInvestment", ClassType(investmentClass + "[]"),
                investmentArray)
        .Build();
}

// Adds one node per advertising channel; position in the array is the only link to the channel, so
// callers have to keep the order.
NodeRef Builder::Investment(const MerchandiseAdvertiseInvestmentSaveStructure& record) {
    return ClassBuilder(graph, MerchandiseAdvertiseInvestmentSaveStructure::CLASS_NAME, library)
        .Single("shortNumber", record.shortNumber)
        .Int32("magnitude", record.magnitude)
        .Build();
}

// Confidence is a Single and injury level an Int32, the same kinds that Decoder::Player reads
// back.
NodeRef Builder::Player(const PlayerSaveStructure& record) {
    return ClassBuilder(graph, PlayerSaveStructure::CLASS_NAME, library)
        .String("playerNationality", record.playerNationality)
        .String("playerName", record.playerName)
        .Single("playerConfidence", record.playerConfidence)
        .Int32("playerInjuryLevel", record.playerInjuryLevel)
        .Boolean("playerSelection", record.playerSelection)
        .Build();
}

// The follower pair is copied as it stands, without rescaling, so the mantissa and magnitude have
// to be consistent already.
NodeRef Builder::Team(const TeamSaveStructure& record) {
    return ClassBuilder(graph, TeamSaveStructure::CLASS_NAME, library)
        .String("teamNationality", record.teamNationality)
        .Single("teamFollowerCountShortNumber", record.teamFollowerCountShortNumber)
        .Int32("teamFollowerCountMagnitude", record.teamFollowerCountMagnitude)
        .BooleanArray("teamChecklistState", record.teamChecklistState)
        .Build();
}

// Money and followers are written as separate mantissa and magnitude members; both halves of a
// pair are needed to rebuild the amount.
NodeRef Builder::Overseer(const OverseerSaveStructure& record) {
    return ClassBuilder(graph, OverseerSaveStructure::CLASS_NAME, library)
        .String("overseerIdentifier", record.overseerIdentifier)
        .Single("overseerMoneyShortNumber", record.overseerMoneyShortNumber)
        .Int32("overseerMoneyMagnitude", record.overseerMoneyMagnitude)
        .Single("overseerFanFollowersShortNumber", record.overseerFanFollowersShortNumber)
        .Int32("overseerFanFollowersMagnitude", record.overseerFanFollowersMagnitude)
        .Int32("overseerControlMode", record.overseerControlMode)
        .String("overseerAssignedTeam", record.overseerAssignedTeam)
        .String("overseerSponsorName", record.overseerSponsorName)
        .Build();
}

}  // namespace

// Each call gets a fresh Builder, as the previous one's graph has been moved away.
engine::nrbf::Graph SaveGraphBuilder::Build(const Save& save, const std::string& libraryName) {
    return Builder(libraryName).Build(save);
}
