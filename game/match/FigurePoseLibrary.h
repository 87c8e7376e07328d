// The keyframed poses of the match's figures (batsman, bowler, fielders, keeper, umpire), one
// set per figure, read from assets/data/figure_poses.json at start.
#pragma once

#include "engine/anim/PoseClip.h"
#include "engine/core/ScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

class FigurePoseLibrary : public engine::ScriptableObject {
  public:
    static constexpr const char* ASSET_NAME = "FigurePoses";
    static constexpr const char* FILE = "figure_poses.json";
    // The joints every figure's skeleton is built with; a track may move only these.
    static constexpr const char* JOINTS[] = {"Body",     "Spine",      "LeftArm", "LeftElbow",
                                             "RightArm", "RightElbow", "LeftLeg", "LeftKnee",
                                             "RightLeg", "RightKnee",  "Bat"};

    struct Figure {
        std::string name;
        // The pose of its clips that have none of their own.
        std::string fallback;
        std::shared_ptr<const std::vector<engine::PoseClip>> poses;
    };
    std::vector<Figure> figures;

    // False, with the file, entry and field named in `error`, when the file breaks its rules.
    static bool Load(const std::string& assetFolder, std::string& error);
    // The library loaded at start, or none (tests that build a stadium without it).
    static const FigurePoseLibrary* Loaded();
    // The figure's set, or none.
    const Figure* Find(const std::string& figure) const;
};
