// The authored tutorial: the entries of every step, read from data/tutorial.json and kept in the
// asset database for the run.
#pragma once

#include "engine/core/ScriptableObject.h"
#include "game/tutorials/TutorialHelper.h"

#include <string>
#include <vector>

class TutorialScript : public engine::ScriptableObject {
  public:
    static constexpr const char* FILE = "data/tutorial.json";
    static constexpr const char* ASSET_NAME = "TutorialScript";
    // The menu tutorial reaches step 7.
    static constexpr size_t MENU_STEP_COUNT = 8;
    // How far from the middle of the portrait screen a card may be placed.
    static constexpr float CARD_REACH_X = 540;
    static constexpr float CARD_REACH_Y = 960;

    struct Step {
        std::string name;
        std::vector<TutorialHelper> entries;
    };
    std::vector<Step> steps;

    // Reads a tutorial file. On failure `out` is untouched and error names the file, the
    // entry and the field.
    static bool Read(const std::string& path, TutorialScript& out, std::string& error);
    // Reads assetFolder's tutorial into the asset database (once); null with the error when
    // the file cannot be used.
    static TutorialScript* Load(const std::string& assetFolder, std::string& error);
    // The tutorial of the asset database, loaded from the shipped assets when it is not there
    // yet; null (and an error in the log) when that fails.
    static const TutorialScript* Shipped();
};
