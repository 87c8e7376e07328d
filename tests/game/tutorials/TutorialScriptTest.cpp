// The authored tutorial file: the shipped one passes its rules, and a broken one is refused with
// a message naming the file, the entry and the field.
#include "tests/support/TempFolder.h"

#include "game/framework/GameAssets.h"
#include "game/tutorials/TutorialScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tutorial_test {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// The shipped tutorial is read from the game's asset folder under the name the reader itself
// declares, so renaming the file in one place keeps these tests on it.
std::string ShippedFile() {
    return GameAssets::Folder() + "/" + TutorialScript::FILE;
}

TEST(TutorialScriptTest, TheShippedTutorialHasTheMenuStepsWithTheirLines) {
    TutorialScript script;
    std::string error;
    ASSERT_TRUE(TutorialScript::Read(ShippedFile(), script, error)) << error;
    // Fatal on purpose: the lines below index the steps directly, and a short list would be read
    // past its end.
    ASSERT_EQ(script.steps.size(), TutorialScript::MENU_STEP_COUNT);
    // Only steps 0 to 5 must carry text here, although the file holds eight steps; the last two
    // are merely counted.
    for (size_t k = 0; k <= 5; ++k) {
        // An empty list has no front element, so the test stops at such a step instead of reading
        // it.
        ASSERT_FALSE(script.steps[k].entries.empty()) << "step " << k;
        EXPECT_FALSE(script.steps[k].entries.front().TutorialText.empty()) << "step " << k;
    }
    EXPECT_EQ(script.steps[0].entries.front().ScreenName, ScreenNames::TeamSelection);
    EXPECT_EQ(script.steps[2].entries.front().ScreenName, ScreenNames::AuctionScreen);
    EXPECT_EQ(script.steps[5].entries.front().ScreenName, ScreenNames::HUBScreen);
}

// The hooks of steps 0, 2 and 5 answer a waiting entry; the sponsor's hook moves on without
// one, so its last entry must end on a tap.
TEST(TutorialScriptTest, OnlyTheStepsWithAnAnsweringHookEndWaiting) {
    TutorialScript script;
    std::string error;
    ASSERT_TRUE(TutorialScript::Read(ShippedFile(), script, error)) << error;
    for (size_t k : {0u, 2u, 3u, 5u}) {
        EXPECT_TRUE(script.steps[k].entries.back().WaitForRightResponse) << "step " << k;
    }
    EXPECT_FALSE(script.steps[1].entries.back().WaitForRightResponse);
}

// The comparison is of addresses, not contents: a second Load must hand back the object the first
// one made, and Shipped must reach that same object. A reload that built an equal copy would fail
// here.
TEST(TutorialScriptTest, LoadingKeepsOneTutorialForTheRun) {
    std::string error;
    TutorialScript* first = TutorialScript::Load(GameAssets::Folder(), error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(TutorialScript::Load(GameAssets::Folder(), error), first);
    EXPECT_EQ(TutorialScript::Shipped(), first);
}

// Builds a small file that serves as the sound starting point of each broken case, so a refusal
// can be put down to the one edit made to it. The steps are called S0 to S7, and some expected
// messages quote those names, such as steps[0] "S0"; renaming them here breaks those cases.
Json ValidFile() {
    Json steps = Json::array();
    for (size_t i = 0; i < TutorialScript::MENU_STEP_COUNT; ++i) {
        // The JSON library turns a brace list into an object when each element is a pair starting
        // with a string, and into an array otherwise. Json::array spells out the one-entry list so
        // that it can't be taken for an object.
        steps.push_back({{"name", "S" + std::to_string(i)},
                         {"entries", Json::array({{{"name", "E"}, {"lines", {"Hello"}}}})}});
    }
    return {{"steps", steps}};
}

// One way to spoil a valid file, with the two pieces of text the error must contain. The name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct BrokenCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; whatever they
    // need has to come from the file they are given.
    void (*breakIt)(Json& file);
    const char* entry;
    const char* message;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it sits in
// the same namespace as the type.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.name;
}

// Returns a reference into the file, so an edit through it changes the file itself; a copy would
// leave the file valid and the case would test nothing.
Json& FirstEntry(Json& file) {
    return file["steps"][0]["entries"][0];
}

class TutorialBrokenFileTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(TutorialBrokenFileTest, IsRefusedNamingTheFileTheEntryAndTheField) {
    test_support::TempFolder folder;
    Json file = ValidFile();
    GetParam().breakIt(file);
    folder.WriteFile("tutorial.json", file.dump());
    TutorialScript script;
    // The output starts with a step of its own, so a failed read that clears or partly fills it is
    // noticed: the caller's script has to survive a refusal unchanged.
    script.steps.push_back({"kept", {}});
    std::string error;
    EXPECT_FALSE(TutorialScript::Read(folder.File("tutorial.json"), script, error));
    EXPECT_THAT(error, HasSubstr(folder.File("tutorial.json")));
    EXPECT_THAT(error, HasSubstr(GetParam().entry));
    EXPECT_THAT(error, HasSubstr(GetParam().message));
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].name, "kept");
}

// Indices in the edits must exist in the valid file. TooFewSteps, for one, erases index 7, the
// last of eight, which leaves seven steps and brings up the message about steps 0 to 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialBrokenFileTest,
    testing::Values(
        BrokenCase{"NoSteps", [](Json& f) { f.erase("steps"); }, "", "array 'steps'"},
        BrokenCase{"TooFewSteps", [](Json& f) { f["steps"].erase(7); }, "", "steps 0 to 7"},
        BrokenCase{"MisspeltField", [](Json& f) { FirstEntry(f)["line"] = "x"; },
                   "steps[0] \"S0\".entries[0]", "'line': unknown field"},
        BrokenCase{"UnknownScreen", [](Json& f) { FirstEntry(f)["screen"] = "Lobby"; },
                   "entries[0]", "'screen': \"Lobby\" is not one of"},
        BrokenCase{"EmptyLine",
                   [](Json& f) {
                       FirstEntry(f)["lines"] = {"Hi", ""};
                   },
                   "entries[0]", "'lines': a line is empty"},
        BrokenCase{"LinesNotAList", [](Json& f) { FirstEntry(f)["lines"] = "Hi"; }, "entries[0]",
                   "'lines': expected a list"},
        BrokenCase{"ALineNotAText",
                   [](Json& f) {
                       // Two plain values make an array, not an object, and the message counts
                       // from zero: the number 3 is the second element, hence lines[1].
                       FirstEntry(f)["lines"] = {"Hi", 3};
                   },
                   "entries[0]", "'lines[1]': expected a text"},
        BrokenCase{"NothingToShow", [](Json& f) { FirstEntry(f).erase("lines"); }, "entries[0]",
                   "needs a line or a control"},
        BrokenCase{"WaitingWithoutAControl",
                   [](Json& f) { FirstEntry(f)["waitForRightResponse"] = true; }, "entries[0]",
                   "'waitForRightResponse': waits for an action but raises no control"},
        BrokenCase{"PointerOffsetWithoutATarget",
                   [](Json& f) {
                       // The offset itself is well formed, with both x and y; it is refused
                       // because the valid entry has no pointerAt for it to be measured from.
                       FirstEntry(f)["pointerOffset"] = {{"x", 1}, {"y", 2}};
                   },
                   "entries[0]", "'pointerOffset': needs pointerAt"},
        BrokenCase{"CardPositionWithoutY",
                   [](Json& f) {
                       // The fault lies one level deeper, so the place named in the error grows to
                       // entries[0].cardPosition and the field is just y.
                       FirstEntry(f)["cardPosition"] = {{"x", 1}};
                   },
                   "entries[0].cardPosition", "'y': missing"},
        BrokenCase{"EmptyControlPath", [](Json& f) { FirstEntry(f)["highlight"] = {""}; },
                   "entries[0]", "'highlight': a control's path is empty"},
        BrokenCase{"EntryNotAnObject", [](Json& f) { f["steps"][2]["entries"] = {"E"}; },
                   "steps[2] \"S2\"", "'entries[0]': expected an object"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(TutorialScriptTest, AFileThatIsNoJsonIsRefused) {
    test_support::TempFolder folder;
    // The text stops inside the array, so parsing fails before there are any steps to check.
    folder.WriteFile("tutorial.json", "{ \"steps\": [");
    TutorialScript script;
    std::string error;
    EXPECT_FALSE(TutorialScript::Read(folder.File("tutorial.json"), script, error));
    EXPECT_THAT(error, HasSubstr("not valid JSON"));
}

}  // namespace
}  // namespace tutorial_test
