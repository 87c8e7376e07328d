/*
 * Reads the figures' keyframed poses from the data file into one shared asset. Load goes down
 * through figures, poses, tracks and keys, and each level rejects fields it does not know. The
 * first broken rule ends the whole load with its message in the error string. Once loaded, the set
 * is reached through Loaded and then Find.
 */
#include "game/match/FigurePoseLibrary.h"

#include "engine/core/AssetDatabase.h"
#include "game/framework/DataFile.h"

#include <algorithm>
#include <iterator>

namespace {

// An axis left out of a key counts as 0, so a key needs to name only those that differ from it.
engine::Vec3 Channel(const DataEntry& key, const char* x, const char* y, const char* z) {
    return {static_cast<float>(key.Number(x, 0)), static_cast<float>(key.Number(y, 0)),
            static_cast<float>(key.Number(z, 0))};
}

engine::JointTrack ReadTrack(const DataEntry& entry) {
    entry.OnlyFields({"joint", "keys"});
    engine::JointTrack track{.joint = entry.String("joint"), .keys = {}};
    const auto& joints = FigurePoseLibrary::JOINTS;
    if (std::find(std::begin(joints), std::end(joints), track.joint) == std::end(joints))
        entry.Fail("joint", "\"" + track.joint + "\" is no joint of a figure");
    // Starting below 0 lets the first key stand at 0. Times 0, 0.5, 1 pass, while 0, 0.5, 0.5 fail
    // at the third key.
    float last = -1;
    for (const DataEntry& key : entry.Objects("keys")) {
        key.OnlyFields({"t", "x", "y", "z", "px", "py", "pz"});
        auto t = static_cast<float>(key.Number("t"));
        // Two keys at one time would hold a pose for no time at all.
        if (t < 0 || t > 1 || t <= last)
            key.Fail("t", "must rise from 0 to 1, each key later than the one before");
        last = t;
        track.keys.push_back({t, Channel(key, "x", "y", "z"), Channel(key, "px", "py", "pz")});
    }
    return track;
}

engine::PoseClip ReadPose(const DataEntry& entry) {
    entry.OnlyFields({"clip", "when", "tracks"});
    engine::PoseClip pose{.clip = entry.String("clip"),
                          .when = entry.Has("when") ? entry.String("when") : std::string(),
                          .tracks = {}};
    for (const DataEntry& track : entry.Objects("tracks"))
        pose.tracks.push_back(ReadTrack(track));
    return pose;
}

}  // namespace

bool FigurePoseLibrary::Load(const std::string& assetFolder, std::string& error) {
    // Built apart and handed over only when complete, so a failed load registers nothing. Only
    // DataFileError becomes a false result; other exceptions reach the caller.
    auto library = std::make_unique<FigurePoseLibrary>();
    try {
        DataFile file = DataFile::Open(assetFolder + "/data/" + FILE);
        for (const DataEntry& entry : file.Entries("figures", "figure")) {
            entry.OnlyFields({"figure", "fallback", "poses"});
            auto poses = std::make_shared<std::vector<engine::PoseClip>>();
            for (const DataEntry& pose : entry.Objects("poses"))
                poses->push_back(ReadPose(pose));
            library->figures.push_back(
                {.name = entry.String("figure"),
                 .fallback = entry.Has("fallback") ? entry.String("fallback") : std::string(),
                 .poses = std::move(poses)});
        }
    } catch (const DataFileError& e) {
        error = e.what();
        return false;
    }
    // The name has to be set before the move, which leaves this pointer empty; Loaded looks the
    // asset up by that name.
    library->SetName(ASSET_NAME);
    engine::AssetDatabase::Add(std::move(library));
    return true;
}

const FigurePoseLibrary* FigurePoseLibrary::Loaded() {
    return engine::AssetDatabase::Find<FigurePoseLibrary>(ASSET_NAME);
}

const FigurePoseLibrary::Figure* FigurePoseLibrary::Find(const std::string& figure) const {
    // Names must match exactly, and of two figures with one name the first is returned. The
    // pointer leads into the vector, so it lasts only while figures is unchanged.
    for (const Figure& f : figures) {
        if (f.name == figure)
            return &f;
    }
    return nullptr;
}
