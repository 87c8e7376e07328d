// A start without a save file, and the launch flags of a returning user.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"

namespace roster_test {
namespace {

using BrevaneUtils::System::SaveSystem::SaveSystem;
using engine::PlayerPrefs;

TEST(FirstRunTest, StartsWithNoMoneyAndFiftyOneThousandFansAndWipesThePreferences) {
    test_support::TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    // Old preferences are written to the same folder the world is built on, so their absence after
    // the boot shows that they were wiped and not merely never set.
    PlayerPrefs::SetInt(PreferenceKeyStrings::SFX, 0);
    PlayerPrefs::SetInt(PreferenceKeyStrings::MatchNo, 4);
    PlayerPrefs::Save();

    RosterWorld world(folder.Path());
    // Money is added before the boot so that the zero expected below has to come from the
    // first-run set-up and not from an untouched starting value.
    world.FindOverseer("PlayerOverseer")->money.AddToEconomy(uint32_t{999});
    world.Boot();
    EXPECT_EQ(world.User()->money.InternalNumber(), 0);
    EXPECT_EQ(world.User()->fanFollowers.InternalNumber(), 51000);
    EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeyStrings::SFX));
    EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeyStrings::MatchNo));
    EXPECT_FALSE(world.flags->enableTutorial);
    EXPECT_FALSE(world.flags->launchMenuSceneFromMainMenu);
    EXPECT_FALSE(world.flags->launchMenuSceneFromSponsorSelect);
}

TEST(FirstRunTest, TheAuthoredSelectionFillsEachXIAndTheRestWaitsForTheAuction) {
    test_support::TempFolder folder;
    RosterWorld world(folder.Path());
    world.Boot();
    for (const Player* player : world.data.players) {
        const Team* team = world.TeamOf(player->playerNationality);
        ASSERT_NE(team, nullptr);
        // The two checks together put a player in exactly one place: a selected one in the eleven
        // and not in the available roster, any other the reverse.
        EXPECT_EQ(team->IsInPlayingXI(player), player->isSelected) << player->playerName;
        EXPECT_EQ(team->availableRoster.Contains(const_cast<Player*>(player)), !player->isSelected)
            << player->playerName;
    }
}

// A saveable of its own, as a later manager would be: it only counts its first-run set-ups.
class FirstRunProbe : public BrevaneUtils::System::SaveSystem::ISaveable {
  public:
    using Registry = BrevaneUtils::Boilerplates::HashSet<ISaveable*>;
    int firstRuns = 0;

    FirstRunProbe() {
        // The subscription is keyed by this object's address, which the callback also captures.
        // The destructor must remove it under the same key, or the save system would call a probe
        // that is gone.
        SaveSystem::AddToRegistry.Add(this, [this](Registry& r) { AddToSaveRegistry(r); });
    }
    ~FirstRunProbe() override { SaveSystem::AddToRegistry.Remove(this); }
    // A copy would not be subscribed, since only the constructor above does that, so copying is
    // ruled out.
    FirstRunProbe(const FirstRunProbe&) = delete;
    FirstRunProbe& operator=(const FirstRunProbe&) = delete;

    void AddToSaveRegistry(Registry& registry) override { registry.Add(this); }
    void Serialize(Save&) override {}
    void Deserialize(const Save&) override {}
    void SetUpFirstRun() override { ++firstRuns; }
};

TEST(FirstRunTest, EverySaveableSetsUpItsPartOnlyWhenThereIsNoSave) {
    test_support::TempFolder folder;
    {
        // The probe is made before the world so that it is subscribed when the boot collects the
        // saveables. Being declared first, it is also destroyed after the world.
        FirstRunProbe probe;
        RosterWorld first(folder.Path());
        first.Boot();
        EXPECT_EQ(probe.firstRuns, 1);
        // Without this save the second boot would be a first run as well, and the zero expected
        // below could not hold. The end of the block closes the first world before another opens
        // the same folder.
        ASSERT_TRUE(first.managers.saveSystem->SaveGame());
    }
    // A new probe starts counting at zero, so the set-up of the first boot cannot leak into this
    // check.
    FirstRunProbe probe;
    RosterWorld second(folder.Path());
    second.Boot();
    EXPECT_EQ(probe.firstRuns, 0);
}

struct ReturningCase {
    int reselectSponsor;
    bool mainMenu;
    bool sponsorSelect;
};

class ReturningUserTest : public testing::TestWithParam<ReturningCase> {};

TEST_P(ReturningUserTest, LaunchFlagsFollowTheSponsorReselection) {
    test_support::TempFolder folder;
    {
        RosterWorld first(folder.Path());
        first.Boot();
        // Switched on in the first world to show that the returning start still comes up with the
        // tutorial off.
        first.flags->enableTutorial = true;
        ASSERT_TRUE(first.managers.saveSystem->SaveGame());
    }
    // Set only after the first boot, because a first run wipes the preferences and would take this
    // value with it.
    PlayerPrefs::SetInt(PreferenceKeyStrings::ReselectSponsor, GetParam().reselectSponsor);
    PlayerPrefs::Save();
    RosterWorld second(folder.Path());
    second.Boot();
    EXPECT_FALSE(second.flags->enableTutorial);
    EXPECT_EQ(second.flags->launchMenuSceneFromMainMenu, GetParam().mainMenu);
    EXPECT_EQ(second.flags->launchMenuSceneFromSponsorSelect, GetParam().sponsorSelect);
}

// Of the three values only 1 leads to the sponsor selection. Both 0 and 2 lead to the main menu,
// so the flag is not a plain zero or non-zero test.
INSTANTIATE_TEST_SUITE_P(Preference, ReturningUserTest,
                         testing::Values(ReturningCase{0, true, false},
                                         ReturningCase{1, false, true},
                                         ReturningCase{2, true, false}),
                         [](const auto& info) {
                             return test_support::RowName("Reselect", info.param.reselectSponsor);
                         });

// Preferences left by a club whose save is gone: those of a club past its first run are kept
// beside the new club's, never beside a club that never finished its first run.
struct OrphanCase {
    const char* label;
    // The one preference left behind. It alone decides whether the old file is worth keeping.
    const char* key;
    bool corruptSave;
    bool keptAside;
};

class OrphanedPreferencesTest : public testing::TestWithParam<OrphanCase> {};

TEST_P(OrphanedPreferencesTest, AreKeptAsideWhenTheyShowAnEstablishedClub) {
    const OrphanCase& c = GetParam();
    test_support::TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetInt(c.key, 1);
    PlayerPrefs::Save();
    // Taken after the save and before the boot, to be compared with the copy set aside, which must
    // match it exactly.
    const std::string old = PlayerPrefs::Contents();
    const std::string aside = std::string(PlayerPrefs::FILE_NAME) + SaveSystem::ORPHAN_SUFFIX;
    // An earlier orphan is never overwritten.
    folder.WriteFile(aside + "1", "earlier");
    // A save file that cannot be read must be treated like a missing one: the boot still ends with
    // a club loaded.
    if (c.corruptSave)
        folder.WriteFile("save.dat", "not a save");

    RosterWorld world(folder.Path());
    world.Boot();
    EXPECT_TRUE(world.managers.saveSystem->IsClubLoaded());
    EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << "the new club starts with fresh preferences";
    EXPECT_EQ(folder.ReadFile(aside + "1"), "earlier");
    // Checked in both directions: the second copy must exist when the old preferences are kept and
    // must be absent otherwise. It is an assertion because the next step reads that file.
    ASSERT_EQ(std::filesystem::exists(folder.File(aside + "2")), c.keptAside);
    if (c.keptAside) {
        EXPECT_EQ(folder.ReadFile(aside + "2"), old);
    }
}

// A finished tutorial, a season, a match or a batting order marks an established club; a tutorial
// step or a sound setting does not. CorruptSave uses the same key as InASeason, so the two differ
// only in the unreadable save file.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrphanedPreferencesTest,
    testing::Values(OrphanCase{"TutorialDone", PreferenceKeyStrings::TutorialCompletedKey, false,
                               true},
                    OrphanCase{"InASeason", PreferenceKeyStrings::SeasonNo, false, true},
                    OrphanCase{"PastAMatch", PreferenceKeyStrings::MatchNo, false, true},
                    OrphanCase{"LineupSet", PreferenceKeyStrings::BattingOrder, false, true},
                    OrphanCase{"CorruptSave", PreferenceKeyStrings::SeasonNo, true, true},
                    OrphanCase{"MidFirstRun", PreferenceKeyStrings::TutorialNum, false, false},
                    OrphanCase{"SoundOnly", PreferenceKeyStrings::SFX, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace roster_test
