// Mapping of the graph's class objects, lists and arrays back to save records.
#include "game/persistence/records/SaveGraphReader.h"

#include "engine/serialization/MemberReader.h"

#include <string>

namespace {

using engine::nrbf::ClassObject;
using engine::nrbf::Graph;
using engine::nrbf::MemberReader;
using engine::nrbf::Value;

// Maps a parsed graph back to a Save, going down from the root object through lists to single
// records. List and Records hold the shared logic and take a pointer to the method that reads one
// record type; those methods pull named members through a MemberReader into the output. They
// return false at the first problem, which ends the decoding, and Run turns that into a failed
// result carrying the shared error text. No partly read Save leaves this class.
class Decoder {
  public:
    explicit Decoder(const Graph& graph) : graph(graph) {}

    engine::nrbf::Result<Save> Run();

  private:
    // The record methods passed to List and Records share this shape, so a new record type needs
    // only a matching method.
    template <typename T>
    using ReadFn = bool (Decoder::*)(MemberReader&, T&);

    bool ReadSave(MemberReader& in, Save& out);
    template <typename T>
    bool List(MemberReader& in, std::string_view member, ReadFn<T> read,
              std::optional<std::vector<T>>& out);
    template <typename T>
    bool Records(MemberReader& in, std::string_view member, ReadFn<T> read,
                 const std::vector<Value>& elements, std::vector<T>& out);
    bool MatchProgression(MemberReader& in, std::optional<MatchProgressionSaveStructure>& out);
    bool Fixtures(MemberReader& in, MatchProgressionSaveStructure& out);
    bool Merchandise(MemberReader& in, MerchandiseSaveStructure& out);
    bool Investments(MemberReader& in, MerchandiseSaveStructure& out);
    bool Investment(MemberReader& in, MerchandiseAdvertiseInvestmentSaveStructure& out);
    bool Player(MemberReader& in, PlayerSaveStructure& out);
    bool Team(MemberReader& in, TeamSaveStructure& out);
    bool Overseer(MemberReader& in, OverseerSaveStructure& out);

    const Graph& graph;
    // Handed to the readers at every level, so a message from a deeply nested record reaches Run
    // without being passed up by hand.
    std::string error;
};

// Checks the root before reading any member: no root, a root that is not a class object and a
// class of another name all fail alike. Only the class name is compared, not its library.
engine::nrbf::Result<Save> Decoder::Run() {
    std::optional<engine::nrbf::NodeRef> root = graph.Root();
    const ClassObject* object = root ? graph.ClassAt(*root) : nullptr;
    if (object == nullptr || object->layout->name != Save::CLASS_NAME) {
        return engine::nrbf::Result<Save>::Fail("the root object is not a Save");
    }
    MemberReader in(graph, *object, error);
    Save save;
    if (!ReadSave(in, save))
        return engine::nrbf::Result<Save>::Fail(error);
    return engine::nrbf::Result<Save>::Ok(std::move(save));
}

// The chain stops at the first member that fails, so the reported error is the first one in this
// order and the later lists are not read.
bool Decoder::ReadSave(MemberReader& in, Save& out) {
    return List(in, "merchandiseList", &Decoder::Merchandise, out.merchandiseList) &&
           List(in, "playerList", &Decoder::Player, out.playerList) &&
           List(in, "teamList", &Decoder::Team, out.teamList) &&
           List(in, "overseerList", &Decoder::Overseer, out.overseerList) &&
           MatchProgression(in, out.matchProgression);
}

// Keeps absent and empty apart: a null list succeeds and leaves out without a value, while a list
// with no entries gives it an empty vector.
template <typename T>
bool Decoder::List(MemberReader& in, std::string_view member, ReadFn<T> read,
                   std::optional<std::vector<T>>& out) {
    std::optional<std::vector<Value>> elements;
    if (!in.List(member, elements))
        return false;
    if (!elements)
        return true;
    return Records(in, member, read, *elements, out.emplace());
}

// Reads each element into a new record, keeping the order. Both class lists and the investment
// array come through here, so the type check on entries is the same for both.
template <typename T>
bool Decoder::Records(MemberReader& in, std::string_view member, ReadFn<T> read,
                      const std::vector<Value>& elements, std::vector<T>& out) {
    out.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const ClassObject* object = graph.ClassAt(elements[i]);
        if (object == nullptr || object->layout->name != T::CLASS_NAME) {
            // The index counts from 0, so a wrong third element is reported as "entry 2".
            return in.Fail(member, "entry " + std::to_string(i) + " is not a " + T::CLASS_NAME);
        }
        MemberReader entry(graph, *object, error);
        // The record is appended first and filled in place, so a failure leaves an incomplete last
        // entry in out. That does no harm because the false result makes Run drop the whole Save.
        if (!(this->*read)(entry, out.emplace_back()))
            return false;
    }
    return true;
}

// A null season is a valid save and leaves out without a value; only a failed lookup of the member
// returns false.
bool Decoder::MatchProgression(MemberReader& in,
                               std::optional<MatchProgressionSaveStructure>& out) {
    const ClassObject* object = nullptr;
    if (!in.Object("matchProgression", MatchProgressionSaveStructure::CLASS_NAME, object)) {
        return false;
    }
    if (object == nullptr)
        return true;
    MemberReader record(graph, *object, error);
    return Fixtures(record, out.emplace());
}

// The list lengths are not compared, so code that uses the record cannot assume equal lengths.
bool Decoder::Fixtures(MemberReader& in, MatchProgressionSaveStructure& out) {
    return in.Int32("MatchNo", out.MatchNo) && in.Int32("SeasonNo", out.SeasonNo) &&
           in.StringArray("MatchNationPool", out.MatchNationPool) &&
           in.Int32Array("MatchTargetList", out.MatchTargetList) &&
           in.Int32Array("PlayerMatchScoreList", out.PlayerMatchScoreList) &&
           in.BooleanArray("WinStatusList", out.WinStatusList);
}

// Investments come last and through their own method, because they are class objects that need
// decoding one by one, unlike the arrays of plain values above.
bool Decoder::Merchandise(MemberReader& in, MerchandiseSaveStructure& out) {
    return in.String("merchandiseCategory", out.merchandiseCategory) &&
           in.String("merchandiseName", out.merchandiseName) &&
           in.Boolean("merchandiseLaunched", out.merchandiseLaunched) &&
           in.Single("merchandiseTotalLifetimeSalesMoneyShortNumber",
                     out.merchandiseTotalLifetimeSalesMoneyShortNumber) &&
           in.Int32("merchandiseTotalLifetimeSalesMoneyMagnitude",
                    out.merchandiseTotalLifetimeSalesMoneyMagnitude) &&
           in.BooleanArray("merchandiseChecklistState", out.merchandiseChecklistState) &&
           in.Int64Array("merchandiseAdEndCampaignTimeStamp",
                         out.merchandiseAdEndCampaignTimeStamp) &&
           in.Int64Array("merchandiseAdExitTime", out.merchandiseAdExitTime) &&
           Investments(in, out);
}

// The target is a plain vector, not an optional, so a null array and an empty one both end as no
// investments; encoding the record again then writes an empty array.
bool Decoder::Investments(MemberReader& in, MerchandiseSaveStructure& out) {
    constexpr std::string_view member = "merchandiseAdvertiseInvestment";
    std::optional<std::vector<Value>> elements;
    if (!in.Array(member, elements))
        return false;
    if (!elements)
        return true;
    return Records(in, member, &Decoder::Investment, *elements, out.merchandiseAdvertiseInvestment);
}

// Shares its member names with no other record here: this pair is stored without a prefix, unlike
// the money and follower pairs.
bool Decoder::Investment(MemberReader& in, MerchandiseAdvertiseInvestmentSaveStructure& out) {
    return in.Single("shortNumber", out.shortNumber) && in.Int32("magnitude", out.magnitude);
}

// Values are taken as stored, with no range check on confidence or injury level.
bool Decoder::Player(MemberReader& in, PlayerSaveStructure& out) {
    return in.String("playerNationality", out.playerNationality) &&
           in.String("playerName", out.playerName) &&
           in.Single("playerConfidence", out.playerConfidence) &&
           in.Int32("playerInjuryLevel", out.playerInjuryLevel) &&
           in.Boolean("playerSelection", out.playerSelection);
}

// The checklist may have any length, since nothing here ties it to a fixed number of entries.
bool Decoder::Team(MemberReader& in, TeamSaveStructure& out) {
    return in.String("teamNationality", out.teamNationality) &&
           in.Single("teamFollowerCountShortNumber", out.teamFollowerCountShortNumber) &&
           in.Int32("teamFollowerCountMagnitude", out.teamFollowerCountMagnitude) &&
           in.BooleanArray("teamChecklistState", out.teamChecklistState);
}

// A negative or oversized magnitude decodes without error here; SavedAmount::Restore is what
// rejects such a pair and gives 0.
bool Decoder::Overseer(MemberReader& in, OverseerSaveStructure& out) {
    return in.String("overseerIdentifier", out.overseerIdentifier) &&
           in.Single("overseerMoneyShortNumber", out.overseerMoneyShortNumber) &&
           in.Int32("overseerMoneyMagnitude", out.overseerMoneyMagnitude) &&
           in.Single("overseerFanFollowersShortNumber", out.overseerFanFollowersShortNumber) &&
           in.Int32("overseerFanFollowersMagnitude", out.overseerFanFollowersMagnitude) &&
           in.Int32("overseerControlMode", out.overseerControlMode) &&
           in.String("overseerAssignedTeam", out.overseerAssignedTeam) &&
           in.String("overseerSponsorName", out.overseerSponsorName);
}

}  // namespace

// The Decoder only refers to the graph and lives for this one call, while the returned records
// hold their own data.
engine::nrbf::Result<Save> SaveGraphReader::Read(const engine::nrbf::Graph& graph) {
    return Decoder(graph).Run();
}
