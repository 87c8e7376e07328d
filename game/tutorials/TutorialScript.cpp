/*
 * Turns the authored JSON tutorial into steps of TutorialHelper records, refusing the whole file
 * when an entry breaks a rule. Read opens the file and hands each step to ReadStep, which has
 * ReadEntry build one helper per entry from smaller readers and then check the result as a whole.
 * Mistakes are reported through Fail on the entry concerned, and Read turns the resulting
 * DataFileError into its error text. Load adds the caching in the asset database, and Shipped adds
 * the log message.
 */
#include "game/tutorials/TutorialScript.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/framework/DataFile.h"
#include "game/framework/GameAssets.h"

#include <cmath>
#include <string_view>

namespace {

// ReadEntry casts the result of OneOf over this list straight to ScreenNames, so the order here
// has to follow the enum's values. A name put in the middle would shift the meaning of those after
// it.
const std::vector<std::string_view>& ScreenNameTexts() {
    static const std::vector<std::string_view> names = {"None",
                                                        "TeamSelection",
                                                        "SponsorSelection",
                                                        "AuctionScreen",
                                                        "HUBScreen",
                                                        "LaunchMerchandiseScreen",
                                                        "MerchandiseAdScreen",
                                                        "TeamManagementScreen",
                                                        "TeamAdScreen",
                                                        "IAPScreen",
                                                        "MatchProgression"};
    return names;
}

// A missing field gives an empty list, which makes the three target fields optional.
std::vector<TutorialTarget> ReadTargets(const DataEntry& entry, std::string_view field) {
    std::vector<TutorialTarget> targets;
    if (!entry.Has(field))
        return targets;
    for (std::string& path : entry.Strings(field)) {
        // An empty path would make a target that is not set, yet it would still count as a control
        // in CheckUsable.
        if (path.empty())
            entry.Fail(field, "a control's path is empty");
        targets.emplace_back(std::move(path));
    }
    return targets;
}

engine::Vec2 ReadPoint(const DataEntry& entry, std::string_view field) {
    DataEntry point = entry.Object(field);
    point.OnlyFields({"x", "y"});
    return {static_cast<float>(point.Number("x")), static_cast<float>(point.Number("y"))};
}

// Without cardPosition the helper keeps its own defaults, ChangePosition included.
void ReadCard(const DataEntry& entry, TutorialHelper& helper) {
    if (!entry.Has("cardPosition"))
        return;
    helper.ChangePosition = true;
    helper.DialoguePanelPosition = ReadPoint(entry, "cardPosition");
    // A card placed off the screen leaves a lesson that no one can read or tap.
    const DataEntry point = entry.Object("cardPosition");
    // The limit itself is allowed and both sides count alike: x = 540 or -540 passes, 541 fails.
    if (std::abs(helper.DialoguePanelPosition.x) > TutorialScript::CARD_REACH_X)
        point.Fail("x", "puts the card off the screen (at most " +
                            std::to_string(static_cast<int>(TutorialScript::CARD_REACH_X)) +
                            " from the middle)");
    if (std::abs(helper.DialoguePanelPosition.y) > TutorialScript::CARD_REACH_Y)
        point.Fail("y", "puts the card off the screen (at most " +
                            std::to_string(static_cast<int>(TutorialScript::CARD_REACH_Y)) +
                            " from the middle)");
}

// pointerAt is read first because the offset is only accepted once there is a target for it to
// belong to.
void ReadPointer(const DataEntry& entry, TutorialHelper& helper) {
    if (entry.Has("pointerAt")) {
        std::string path = entry.String("pointerAt");
        if (path.empty())
            entry.Fail("pointerAt", "a control's path is empty");
        helper.PointerTarget = TutorialTarget(std::move(path));
    }
    if (entry.Has("pointerOffset")) {
        if (!helper.PointerTarget.IsSet())
            entry.Fail("pointerOffset", "needs pointerAt");
        helper.PointerOffset = ReadPoint(entry, "pointerOffset");
    }
}

// Compares fields with one another, so it has to run after they have all been read.
void CheckUsable(const DataEntry& entry, const TutorialHelper& helper) {
    for (const std::string& line : helper.TutorialText) {
        if (line.empty())
            entry.Fail("lines", "a line is empty");
    }
    // A setActive list alone does not satisfy this check, although it does satisfy the one for
    // waiting entries below.
    if (helper.TutorialText.empty() && helper.ThingsToHighlight.empty()) {
        entry.Fail("lines", "an entry needs a line or a control to highlight");
    }
    // Everything else is dimmed: an entry waiting for an action must raise the control for it.
    if (helper.WaitForRightResponse && helper.ThingsToHighlight.empty() &&
        helper.ThingsToSetActive.empty()) {
        entry.Fail("waitForRightResponse", "waits for an action but raises no control");
    }
}

TutorialHelper ReadEntry(const DataEntry& entry, int index) {
    // A field added to the format must be listed here as well as read below.
    entry.OnlyFields({"name", "lines", "highlight", "highlightAllAtOnce", "setActive",
                      "dontHighlight", "waitForRightResponse", "screen", "cardPosition",
                      "pointerAt", "pointerOffset"});
    TutorialHelper helper;
    helper.TutorialName = entry.String("name");
    // The number is the entry's place in its step, counted from 0, so inserting an entry renumbers
    // the ones after it.
    helper.TutorialNumber = index;
    if (entry.Has("lines"))
        helper.TutorialText = entry.Strings("lines");
    helper.ThingsToHighlight = ReadTargets(entry, "highlight");
    helper.HighlightAllAtOnce = entry.Bool("highlightAllAtOnce", false);
    helper.ThingsToSetActive = ReadTargets(entry, "setActive");
    helper.ThingsToDontHighlight = ReadTargets(entry, "dontHighlight");
    helper.WaitForRightResponse = entry.Bool("waitForRightResponse", false);
    if (entry.Has("screen")) {
        helper.ScreenName = static_cast<ScreenNames>(entry.OneOf("screen", ScreenNameTexts()));
    }
    ReadCard(entry, helper);
    ReadPointer(entry, helper);
    CheckUsable(entry, helper);
    return helper;
}

TutorialScript::Step ReadStep(const DataEntry& entry) {
    entry.OnlyFields({"name", "entries"});
    TutorialScript::Step step;
    step.name = entry.String("name");
    int index = 0;
    for (const DataEntry& element : entry.Objects("entries")) {
        step.entries.push_back(ReadEntry(element, index++));
    }
    return step;
}

}  // namespace

bool TutorialScript::Read(const std::string& path, TutorialScript& out, std::string& error) {
    // Filled apart from out and moved over only at the end, so a mistake in a late step cannot
    // leave out half replaced.
    std::vector<Step> steps;
    try {
        DataFile file = DataFile::Open(path);
        for (const DataEntry& entry : file.Entries("steps", "name"))
            steps.push_back(ReadStep(entry));
        // Only a lower bound: 7 steps fail with "needs steps 0 to 7, found 7 steps", while 9 are
        // accepted. It sits inside the try so that this failure also ends up in error.
        if (steps.size() < MENU_STEP_COUNT) {
            file.Fail("the menu tutorial needs steps 0 to " + std::to_string(MENU_STEP_COUNT - 1) +
                      ", found " + std::to_string(steps.size()) + " steps");
        }
    } catch (const DataFileError& failure) {
        error = failure.what();
        return false;
    }
    out.steps = std::move(steps);
    return true;
}

// Once a script is in the database it is returned whatever assetFolder says, and error is left
// alone. A failed read adds nothing, so the next call reads the file again.
TutorialScript* TutorialScript::Load(const std::string& assetFolder, std::string& error) {
    if (auto* loaded = engine::AssetDatabase::Find<TutorialScript>(ASSET_NAME))
        return loaded;
    auto script = std::make_unique<TutorialScript>();
    if (!Read(assetFolder + "/" + FILE, *script, error))
        return nullptr;
    // The name is what Find looks for at the top, so it is set before the script is handed over.
    script->SetName(ASSET_NAME);
    // The database takes ownership; callers get a plain pointer they must not delete.
    return engine::AssetDatabase::Add(std::move(script));
}

// A failure is not remembered: each later call tries the file again and logs again if it still
// fails.
const TutorialScript* TutorialScript::Shipped() {
    std::string error;
    const TutorialScript* script = Load(GameAssets::Folder(), error);
    if (!script)
        engine::Log::Error("The tutorial cannot be used: " + error);
    return script;
}
