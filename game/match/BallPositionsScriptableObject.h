// The pitch and field geometry of the stadium: bounce ranges per length, stroke and run areas,
// the twelve field positions. Authored in assets/data/field.json.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/ScriptableObject.h"
#include "game/match/MatchTypes.h"

#include <map>
#include <string>

struct Vector3_2 {
    std::string Name;
    engine::Vec3 Min{};
    engine::Vec3 Max{};
};

class BallPositionsScriptableObject : public engine::ScriptableObject {
  public:
    static constexpr const char* ASSET_NAME = "BallPositions";

    engine::Vec3 testPosition{};
    Vector3_2 PitchLength, WicketLinePos, WideLinePos;
    Vector3_2 YorkerPos, FullLengthPos, GoodLengthPos, ShortLengthPos, BouncerLengthPos;
    Vector3_2 BeyondPitchPos;
    Vector3_2 WaistHeight, HeadHeight;
    engine::Vec3 RefPosition{};
    Vector3_2 OnDrivePos, OffDrivePos, StraightDrivePos, CoverDrivePos, CutDrivePos, SquareCutPos,
        LateCutPos, GlancePos, LegGlidePos, HookPos, PullPos;
    Vector3_2 OneRun, TwoRuns, FourRuns, SixRuns;
    engine::Vec3 FineLegPos, LegGullyPos, SquareLegPos, MidWicketPos, MidOnPos, LongOnPos,
        MidOffPos, LongOffPos, CoverPos, PointPos, GullyPos, ThirdManPos;

    std::map<DeliveryLength, Vector3_2> DeliveryLengthDictionary;
    std::map<BattingStrokes, Vector3_2> BattingStrokesDictionary;
    std::map<FielderPositions, engine::Vec3> FielderPositionsDictionary;

    // Builds the maps from the fields, as after loading.
    void OnAfterDeserialize();
};
