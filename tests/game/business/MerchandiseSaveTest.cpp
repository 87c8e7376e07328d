// The save file's merchandise list: the reference save's products survive a load and a save, and
// damaged entries change nothing they should not.
#include "tests/game/roster/RosterWorld.h"
#include "tests/support/TempFolder.h"

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "game/business/MerchandiseDataLoader.h"
#include "game/persistence/records/SaveCodec.h"
#include "game/roster/MerchandiseManager.h"

#include <fstream>
#include <iterator>

namespace roster_test {
namespace {

using engine::DateTime;

// Boots a club from a save file, saves it again and compares the merchandise entries. BootWith
// attaches the authored products to the player's overseer, writes the given bytes as save.dat and
// boots the world, which loads them. Written then saves and decodes the file from disk, so the
// tests see what was really stored. The reference save serves both as input and as the expected
// result, and one test damages a copy of it first.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Opened in binary mode and read through a stream buffer iterator, so no byte is skipped or
// translated. A file that can't be opened gives an empty string.
std::string Golden() {
    std::ifstream in(std::string(CREASE_FIXTURE_DIR) + "/save-golden.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MerchandiseSaveTest : public testing::Test {
  protected:
    // The global clock must be in place before the world boots, and it also fixes the time that
    // saving stamps.
    void SetUp() override { engine::Clock::SetCurrent(&clock); }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    // Boots the club over the authored catalogue with `save` as the save file.
    MerchandiseManager* BootWith(RosterWorld& world, const std::string& save) {
        MerchandiseData merchandise;
        std::string error;
        EXPECT_TRUE(MerchandiseDataLoader::Load(GameAssets::Folder(), merchandise, error)) << error;
        for (Overseer* overseer : world.data.overseers) {
            // Only the player's overseer receives the catalogue, and it has to have it before Boot
            // so that the saved entries find products to apply to.
            if (overseer->controlMode == ControlMode::Player)
                overseer->merchandiseManager = merchandise.manager;
        }
        // Written into the same folder that each test passes to its RosterWorld, and before Boot
        // reads it.
        folder.WriteFile("save.dat", save);
        world.Boot();
        return merchandise.manager;
    }

    Save Written(RosterWorld& world) {
        EXPECT_TRUE(world.managers.saveSystem->SaveGame());
        auto save = SaveCodec::Decode(Bytes(folder.ReadFile("save.dat")));
        EXPECT_TRUE(save.IsOk());
        // A failed decode is recorded above and an empty Save returned, so callers check that the
        // list is present before using it.
        return save.IsOk() ? save.Get() : Save{};
    }

    // Searches by product name and returns null if there is none. The list must be present, as it
    // is dereferenced unchecked, and the pointer is good only while the given save lives.
    static const MerchandiseSaveStructure* Entry(const Save& save, const std::string& name) {
        for (const auto& entry : *save.merchandiseList) {
            if (entry.merchandiseName == name)
                return &entry;
        }
        return nullptr;
    }

    engine::FakeClock clock{DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Local)};
    test_support::TempFolder folder;
};

TEST_F(MerchandiseSaveTest, TheReferenceSavesProductsRoundTripWithOnlyTheExitTimesStampedAnew) {
    auto golden = SaveCodec::Decode(Bytes(Golden()));
    ASSERT_TRUE(golden.IsOk());
    RosterWorld world(folder.Path());
    MerchandiseManager* manager = BootWith(world, Golden());
    const Save written = Written(world);
    ASSERT_TRUE(written.merchandiseList);
    // Saving writes the whole catalogue, including products that the reference save never
    // mentioned.
    EXPECT_EQ(written.merchandiseList->size(), manager->entireMerchandiseList.size());
    const int64_t now = clock.Now().ToBinary();
    for (MerchandiseSaveStructure expected : *golden.Get().merchandiseList) {
        // The loop works on a copy of each reference entry and replaces its five exit times, one
        // per channel, with the fake clock's time. Everything else must then match field for
        // field.
        expected.merchandiseAdExitTime.assign(5, now);
        const MerchandiseSaveStructure* entry = Entry(written, expected.merchandiseName);
        ASSERT_NE(entry, nullptr) << expected.merchandiseName;
        EXPECT_EQ(*entry, expected) << expected.merchandiseName;
    }
}

TEST_F(MerchandiseSaveTest, LoadingRestoresLaunchReachAndInvestments) {
    RosterWorld world(folder.Path());
    MerchandiseManager* manager = BootWith(world, Golden());
    const Merchandise* bat = manager->CategoryList(MerchandiseManager::BATS)[0];
    ASSERT_EQ(bat->merchName, "Willow Pro");
    EXPECT_TRUE(bat->isLaunched);
    // Radio and mobile were bought: 1 + 2 + 25.
    EXPECT_FLOAT_EQ(bat->AdvertisingPercentage(), 28);
    EXPECT_EQ(bat->merchandiseLifetimeSales.InternalNumber(), 1500000);
    EXPECT_EQ(bat->merchandiseLifetimeAdvertisingInvestments.at(Advertise::TVAds).InternalNumber(),
              5000000);
    const Merchandise* ball = manager->CategoryList(MerchandiseManager::BALLS)[0];
    EXPECT_EQ(ball->merchName, "Red Cherry");
    EXPECT_FALSE(ball->isLaunched);
}

TEST_F(MerchandiseSaveTest, UnknownProductsAndUnreadableTimesAreSkippedNotFatal) {
    auto golden = SaveCodec::Decode(Bytes(Golden()));
    ASSERT_TRUE(golden.IsOk());
    Save save = golden.Get();
    auto& list = *save.merchandiseList;
    // A time value that can't be read falls back to a default DateTime for RadioAds, the first
    // channel, while the rest of the entry still loads.
    list[0].merchandiseAdEndCampaignTimeStamp[0] = 0x3FFF'FFFF'FFFF'FFFF;
    // The shortened checklist no longer covers MobileAds, which must then count as not bought. Its
    // 25 drops out of the reach, so 28 becomes 1 + 2 = 3.
    list[0].merchandiseChecklistState.resize(2);
    // No such category exists, so the entry is passed over and the ball keeps its untouched
    // lifetime sales of 0.
    list[1].merchandiseCategory = "Hat";
    // The damaged values are encoded again as a well-formed save, so the file itself decodes and
    // only the entries are at fault.
    const std::vector<uint8_t> bytes = SaveCodec::Encode(save);
    RosterWorld world(folder.Path());
    MerchandiseManager* manager = BootWith(world, std::string(bytes.begin(), bytes.end()));
    const Merchandise* bat = manager->CategoryList(MerchandiseManager::BATS)[0];
    EXPECT_TRUE(bat->isLaunched);
    EXPECT_EQ(bat->GetCampaignEndTimeStampObject(Advertise::RadioAds), DateTime());
    EXPECT_FALSE(bat->merchAdvertisingCheckList.at(Advertise::MobileAds));
    EXPECT_FLOAT_EQ(bat->AdvertisingPercentage(), 3);
    EXPECT_EQ(manager->CategoryList(MerchandiseManager::BALLS)[0]
                  ->merchandiseLifetimeSales.InternalNumber(),
              0);
}

}  // namespace
}  // namespace roster_test
