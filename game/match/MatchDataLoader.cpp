/*
 * Reads the field and bowling files into assets and puts them in the AssetDatabase, where the
 * match can find them. Each value is checked as it is read, and the field is then checked as a
 * whole for whether it can be played on. The bowling file is read in the order strokes,
 * deliveries, bowlers, because each list names entries of the one before and the names are turned
 * into pointers at once. The first error throws a DataFileError that tells file, place and reason,
 * and Load turns it into a false return with that text.
 */
#include "game/match/MatchDataLoader.h"

#include "engine/core/AssetDatabase.h"
#include "game/framework/DataFile.h"
#include "game/match/BallPositionsScriptableObject.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/match/BattingStyleData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

using nlohmann::json;

namespace {

// Never returns, which lets ReadEnum end in a call to it without a value to give back.
[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& why) {
    throw DataFileError(file + ": " + where + ": " + why);
}

// Further out than any ground: a flight or a run that long would never end.
constexpr float MAX_FIELD_EXTENT = 200;
// Two fielders closer than this stand on each other.
constexpr float MIN_FIELDER_SPACING = 1;

json ReadFile(const std::string& path) {
    std::error_code ec;
    // The error_code form keeps a failed lookup from throwing a filesystem error, which Load does
    // not catch. It reads as false instead and is reported like a missing file.
    if (!std::filesystem::is_regular_file(path, ec))
        Fail(path, "file", "missing or not a regular file");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return DataFile::Parse(path, text.str());
}

// The field `key` of an object, named `where` when it fails.
const json& Field(const json& object, const std::string& file, const std::string& key,
                  const std::string& where = {}) {
    // The kind is tested first, so a number or a list where an object belongs is reported as a
    // missing field. The reference returned points into `object` and must not outlive it.
    auto it = object.is_object() ? object.find(key) : object.end();
    if (!object.is_object() || it == object.end())
        Fail(file, where.empty() ? key : where, "missing");
    return *it;
}

engine::Vec3 ReadVec3(const json& object, const std::string& file, const std::string& name,
                      const std::string& label = {}) {
    auto it = object.find(name);
    // Min and Max occur in every range, so ReadRange passes a label such as "OneRun.Min" to tell
    // them apart in the error.
    const std::string where = label.empty() ? name : label;
    if (it == object.end())
        Fail(file, where, "missing");
    const json& v = *it;
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
        Fail(file, where, "must be three numbers [x, y, z]");
    // Each coordinate is limited on its own, not the distance: [200, 0, 200] passes although it
    // lies about 283 m from the origin, while 200.5 in any place fails.
    for (const json& coordinate : v) {
        if (std::abs(coordinate.get<double>()) > MAX_FIELD_EXTENT)
            Fail(file, where,
                 "lies further than " + std::to_string(static_cast<int>(MAX_FIELD_EXTENT)) +
                     " m out");
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

Vector3_2 ReadRange(const json& object, const std::string& file, const std::string& name) {
    const json& range = Field(object, file, name);
    if (!range.is_object())
        Fail(file, name, "must be an object with Min and Max");
    // The range carries its field's name along, which the later checks put in their errors.
    return {name, ReadVec3(range, file, "Min", name + ".Min"),
            ReadVec3(range, file, "Max", name + ".Max")};
}

// Finds the distance to the closest point of the line from Min to Max. The share `t` says how far
// along it that point lies, held between the two ends. For a line from x 0 to x 10 and a point at
// x 4, z 3, the dot products are 40 and 100, so t is 0.4 and the distance 3. `length` is the
// squared length; when it is 0, Min alone counts and nothing is divided by zero.
float Nearest(const Vector3_2& range, engine::Vec3 from) {
    const engine::Vec3 along = range.Max - range.Min;
    const float length = engine::Vec3::Dot(along, along);
    const float t =
        length > 0 ? std::clamp(engine::Vec3::Dot(from - range.Min, along) / length, 0.0f, 1.0f)
                   : 0;
    return engine::Vec3::Distance(range.Min + along * t, from);
}

// The farthest point of a straight line is one of its ends, so the two distances are enough.
float Farthest(const Vector3_2& range, engine::Vec3 from) {
    return std::max(engine::Vec3::Distance(range.Min, from),
                    engine::Vec3::Distance(range.Max, from));
}

// The ball bounces in front of the wicket, carries past it and passes within the crease.
void CheckDelivery(const BallPositionsScriptableObject& a, const std::string& path) {
    // The ball flies towards lower z, so in front of the wicket means a higher z. Min and Max may
    // come in either order, hence the min and max here and below. With this line at z 2, a length
    // from z 1.5 to z 4 fails, since its nearer end lies behind the wicket.
    const float wicket = std::min(a.WicketLinePos.Min.z, a.WicketLinePos.Max.z);
    for (const auto& [length, range] : a.DeliveryLengthDictionary) {
        if (std::min(range.Min.z, range.Max.z) <= wicket)
            Fail(path, range.Name, "the ball must bounce in front of the WicketLinePos");
    }
    if (std::max(a.BeyondPitchPos.Min.z, a.BeyondPitchPos.Max.z) >= wicket)
        Fail(path, a.BeyondPitchPos.Name, "the ball must carry past the WicketLinePos");
    const float crease = BallRouteGenerator2::CREASE_HALF_WIDTH;
    // The crease is centred on x 0, so the larger absolute x of the two ends settles it for the
    // whole range.
    for (const Vector3_2* sideways : {&a.PitchLength, &a.WideLinePos}) {
        if (std::max(std::abs(sideways->Min.x), std::abs(sideways->Max.x)) > crease)
            Fail(path, sideways->Name, "x must lie within the crease, -2.2 to 2.2");
    }
}

// A longer run needs a longer shot: each run area lies wholly beyond the one before.
void CheckRunAreas(const BallPositionsScriptableObject& a, const std::string& path) {
    // Listed from the shortest run to the longest, as each area is compared only with the one
    // before it. If OneRun reaches 30 m from the RefPosition, TwoRuns may begin at 30 m but not at
    // 29 m.
    const Vector3_2* areas[] = {&a.OneRun, &a.TwoRuns, &a.FourRuns, &a.SixRuns};
    for (size_t i = 1; i < std::size(areas); ++i) {
        if (Nearest(*areas[i], a.RefPosition) < Farthest(*areas[i - 1], a.RefPosition))
            Fail(path, areas[i]->Name,
                 "must lie further from the RefPosition than " + areas[i - 1]->Name);
    }
}

void CheckFielders(const BallPositionsScriptableObject& a, const std::string& path) {
    const auto& places = a.FielderPositionsDictionary;
    for (auto one = places.begin(); one != places.end(); ++one) {
        // Starting after `one` tests each pair once and keeps a fielder from being measured
        // against himself. Two who stand exactly 1 m apart pass.
        for (auto other = std::next(one); other != places.end(); ++other) {
            if (engine::Vec3::Distance(one->second, other->second) < MIN_FIELDER_SPACING)
                Fail(path, std::string(FielderPositionName(other->first)) + "Pos",
                     std::string("stands on ") + FielderPositionName(one->first) + "Pos");
        }
    }
}

void CheckPlayable(const BallPositionsScriptableObject& a, const std::string& path) {
    CheckDelivery(a, path);
    CheckRunAreas(a, path);
    CheckFielders(a, path);
}

void LoadField(const std::string& path) {
    json root = ReadFile(path);
    auto asset = std::make_unique<BallPositionsScriptableObject>();
    asset->SetName(BallPositionsScriptableObject::ASSET_NAME);
    BallPositionsScriptableObject& a = *asset;
    // Both helpers throw when a field is absent, so every field named below is required and none
    // falls back to a default.
    auto range = [&](const char* name) { return ReadRange(root, path, name); };
    auto point = [&](const char* name) { return ReadVec3(root, path, name); };
    a.testPosition = point("testPosition");
    a.PitchLength = range("PitchLength");
    a.WicketLinePos = range("WicketLinePos");
    a.WideLinePos = range("WideLinePos");
    a.YorkerPos = range("YorkerPos");
    a.FullLengthPos = range("FullLengthPos");
    a.GoodLengthPos = range("GoodLengthPos");
    a.ShortLengthPos = range("ShortLengthPos");
    a.BouncerLengthPos = range("BouncerLengthPos");
    a.BeyondPitchPos = range("BeyondPitchPos");
    a.WaistHeight = range("WaistHeight");
    a.HeadHeight = range("HeadHeight");
    a.RefPosition = point("RefPosition");
    a.OnDrivePos = range("OnDrivePos");
    a.OffDrivePos = range("OffDrivePos");
    a.StraightDrivePos = range("StraightDrivePos");
    a.CoverDrivePos = range("CoverDrivePos");
    a.CutDrivePos = range("CutDrivePos");
    a.SquareCutPos = range("SquareCutPos");
    a.LateCutPos = range("LateCutPos");
    a.GlancePos = range("GlancePos");
    a.LegGlidePos = range("LegGlidePos");
    a.HookPos = range("HookPos");
    a.PullPos = range("PullPos");
    a.OneRun = range("OneRun");
    a.TwoRuns = range("TwoRuns");
    a.FourRuns = range("FourRuns");
    a.SixRuns = range("SixRuns");
    a.FineLegPos = point("FineLegPos");
    a.LegGullyPos = point("LegGullyPos");
    a.SquareLegPos = point("SquareLegPos");
    a.MidWicketPos = point("MidWicketPos");
    a.MidOnPos = point("MidOnPos");
    a.LongOnPos = point("LongOnPos");
    a.MidOffPos = point("MidOffPos");
    a.LongOffPos = point("LongOffPos");
    a.CoverPos = point("CoverPos");
    a.PointPos = point("PointPos");
    a.GullyPos = point("GullyPos");
    a.ThirdManPos = point("ThirdManPos");
    // Has to come before the checks: they go through the delivery length and fielder dictionaries,
    // which the assignments above do not fill.
    a.OnAfterDeserialize();
    CheckPlayable(a, path);
    // Handed over only now, so a field that fails a check does not reach the database.
    engine::AssetDatabase::Add(std::move(asset));
}

// Turns a name into its enum value by trying `nameOf` on 0 up to `count` - 1. The values must
// therefore run from 0 without gaps, and `count` must not exceed the names `nameOf` has. A value
// that is no text ends in the same error as an unknown name.
template <typename Enum>
Enum ReadEnum(const json& entry, const std::string& file, const std::string& where,
              const char* field, int count, const char* (*nameOf)(Enum)) {
    const json& v = Field(entry, file, field, where + "." + field);
    if (v.is_string()) {
        for (int i = 0; i < count; ++i) {
            if (v.get<std::string>() == nameOf(static_cast<Enum>(i)))
                return static_cast<Enum>(i);
        }
    }
    Fail(file, where + "." + field, "not a known name");
}

std::string ReadString(const json& entry, const std::string& file, const std::string& where,
                       const char* field) {
    const json& v = Field(entry, file, field, where + "." + field);
    if (!v.is_string() || v.get<std::string>().empty())
        Fail(file, where + "." + field, "must be a text that is not empty");
    return v.get<std::string>();
}

float ReadNumber(const json& entry, const std::string& file, const std::string& where,
                 const char* field) {
    const json& v = Field(entry, file, field, where + "." + field);
    // Zero passes here; a caller that needs more has to test for it, as LoadStrokes does with the
    // clip's length.
    if (!v.is_number() || v.get<float>() < 0)
        Fail(file, where + "." + field, "must be a number not below 0");
    return v.get<float>();
}

const json& Array(const json& object, const std::string& file, const std::string& name,
                  const std::string& where = {}) {
    const json& v = Field(object, file, name, where);
    if (!v.is_array() || v.empty())
        Fail(file, where.empty() ? name : where, "must be a list that is not empty");
    return v;
}

// The enum's value is the index into the table, so the names must stay in the enum's order, and a
// new one also needs a higher count in the ReadEnum call. The same holds for the two tables below.
const char* DeliveryLengthName(DeliveryLength length) {
    static constexpr const char* NAMES[] = {"BouncerLength", "ShortLength", "GoodLength",
                                            "FullLength", "YorkerLength"};
    return NAMES[static_cast<int>(length)];
}
const char* SwingTypeName(SwingType swing) {
    static constexpr const char* NAMES[] = {"InSwing", "OutSwing", "Random"};
    return NAMES[static_cast<int>(swing)];
}
const char* BowlerTypeName(BowlerType type) {
    static constexpr const char* NAMES[] = {"Pacer", "MidPacer", "LegSpinner", "OffSpinner"};
    return NAMES[static_cast<int>(type)];
}

// Gives the first item of that name, or null when there is none, which the callers turn into an
// error that says where the name stood.
template <typename T>
T* FindByName(const std::vector<T*>& list, const std::string& name) {
    for (T* item : list) {
        if (item->Name == name)
            return item;
    }
    return nullptr;
}

std::vector<BattingStyleData*> LoadStrokes(const json& root, const std::string& path) {
    std::vector<BattingStyleData*> strokes;
    const json& list = Array(root, path, "strokes");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "strokes[" + std::to_string(i) + "]";
        auto s = std::make_unique<BattingStyleData>();
        s->Name = ReadString(list[i], path, where, "Name");
        // Deliveries refer to strokes by name and the search stops at the first match, so a second
        // stroke of the same name could never be reached.
        if (FindByName(strokes, s->Name))
            Fail(path, where + ".Name", "a second stroke of that name");
        s->SetName(s->Name);
        s->battingStrokes =
            ReadEnum<BattingStrokes>(list[i], path, where, "stroke", 11, BattingStrokeName);
        s->Distance = ReadNumber(list[i], path, where, "Distance");
        s->ShotDirection = ReadEnum<Direction>(list[i], path, where, "direction", 8, DirectionName);
        float length = ReadNumber(list[i], path, where, "clipLength");
        float contact = ReadNumber(list[i], path, where, "contactTime");
        // Contact may fall on the clip's first or last moment but not after it: with a length of
        // 1.2, a contact at 1.2 passes and one at 1.3 fails.
        if (length <= 0 || contact > length)
            Fail(path, where + ".contactTime", "must lie inside the clip's length");
        s->AnimationClip = {.name = s->Name,
                            .length = length,
                            .events = {{contact, MatchDataLoader::CONTACT_EVENT}}};
        // The database takes the stroke over and gives back a plain pointer. The list only refers
        // to strokes and owns none of them.
        strokes.push_back(engine::AssetDatabase::Add(std::move(s)));
    }
    return strokes;
}

std::vector<BallDeliveryData*> LoadDeliveries(const json& root, const std::string& path,
                                              const std::vector<BattingStyleData*>& strokes) {
    std::vector<BallDeliveryData*> deliveries;
    const json& list = Array(root, path, "deliveries");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "deliveries[" + std::to_string(i) + "]";
        auto d = std::make_unique<BallDeliveryData>();
        d->Name = ReadString(list[i], path, where, "Name");
        d->SetName(d->Name);
        d->deliveryLength =
            ReadEnum<DeliveryLength>(list[i], path, where, "length", 5, DeliveryLengthName);
        d->swingType = ReadEnum<SwingType>(list[i], path, where, "swing", 3, SwingTypeName);
        const json& counters = Array(list[i], path, "counters", where + ".counters");
        for (const json& name : counters) {
            // An entry that is no text gives null as well, so it meets the same error as an
            // unknown name.
            BattingStyleData* stroke =
                name.is_string() ? FindByName(strokes, name.get<std::string>()) : nullptr;
            if (!stroke)
                Fail(path, where + ".counters", "names no stroke of the list");
            d->CounterBattingStylesData.push_back(stroke);
        }
        deliveries.push_back(engine::AssetDatabase::Add(std::move(d)));
    }
    return deliveries;
}

void LoadBowlers(const json& root, const std::string& path,
                 const std::vector<BallDeliveryData*>& deliveries) {
    const json& list = Array(root, path, "bowlers");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "bowlers[" + std::to_string(i) + "]";
        auto b = std::make_unique<BowlerData>();
        b->Name = ReadString(list[i], path, where, "Name");
        b->SetName(b->Name);
        b->bowlerType = ReadEnum<BowlerType>(list[i], path, where, "type", 4, BowlerTypeName);
        const json& styles = Array(list[i], path, "deliveries", where + ".deliveries");
        // The names are taken in the order of the file, and that order has meaning: the third one
        // bounces at the good length, whatever it is called.
        for (const json& name : styles) {
            BallDeliveryData* d =
                name.is_string() ? FindByName(deliveries, name.get<std::string>()) : nullptr;
            if (!d)
                Fail(path, where + ".deliveries", "names no delivery of the list");
            b->BowlingStyles.push_back(d);
        }
        // A delivery's place in the list is the length it bounces at.
        if (b->BowlingStyles.size() > static_cast<size_t>(DeliveryLength::COUNT))
            Fail(path, where + ".deliveries",
                 "at most " + std::to_string(static_cast<int>(DeliveryLength::COUNT)) +
                     " deliveries, one per length from bouncer to yorker");
        // Called by hand once the list of deliveries is complete and its size is checked, and
        // before the bowler is given away.
        b->OnEnable();
        engine::AssetDatabase::Add(std::move(b));
    }
}

}  // namespace

bool MatchDataLoader::Load(const std::string& assetFolder, std::string& error) {
    const std::string folder = assetFolder + "/data/";
    try {
        LoadField(folder + FIELD_FILE);
        json bowling = ReadFile(folder + BOWLING_FILE);
        auto strokes = LoadStrokes(bowling, folder + BOWLING_FILE);
        // Takes the strokes just loaded, as LoadBowlers takes the deliveries, so these calls
        // cannot change places.
        auto deliveries = LoadDeliveries(bowling, folder + BOWLING_FILE, strokes);
        LoadBowlers(bowling, folder + BOWLING_FILE, deliveries);
    } catch (const DataFileError& e) {
        // Only a DataFileError becomes a false return; any other exception goes on to the caller.
        // On success `error` is left untouched.
        error = e.what();
        return false;
    }
    return true;
}
