// The authored catalogue: every category stocked, the reference save's products present, and
// broken files refused with a message that names the problem.
#include "tests/support/TempFolder.h"

#include "engine/core/AssetDatabase.h"
#include "game/business/MerchandiseDataLoader.h"
#include "game/framework/GameAssets.h"
#include "game/roster/MerchandiseManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Runs the merchandise loader on the authored files and on deliberately broken ones. The fixture
// empties the global asset database around each test, so a manager registered by one load can't be
// found by the next. The broken cases write a small JSON file into a temporary folder, expect the
// load to fail with a telling message, and look in both the output and the database for leftovers.
class MerchandiseDataTest : public testing::Test {
  protected:
    void SetUp() override { engine::AssetDatabase::Clear(); }
    void TearDown() override { engine::AssetDatabase::Clear(); }
};

TEST_F(MerchandiseDataTest, TheCatalogueStocksEveryCategoryWithPricedProducts) {
    MerchandiseData data;
    std::string error;
    ASSERT_TRUE(MerchandiseDataLoader::Load(GameAssets::Folder(), data, error)) << error;
    for (int category = 1; category <= MerchandiseManager::CATEGORY_COUNT; ++category) {
        const auto list = data.manager->CategoryList(category);
        ASSERT_FALSE(list.empty()) << category;
        for (Merchandise* product : list) {
            // Init turns the authored costs into internal numbers, so the checks that they are
            // above zero come after it.
            product->Init();
            EXPECT_GT(product->merchLaunchCost.InternalNumber(), 0) << product->merchName;
            EXPECT_GT(product->merchUnitCost.InternalNumber(), 0) << product->merchName;
        }
    }
    // These two products must also come first in their lists, because the position is checked
    // along with the name.
    EXPECT_EQ(data.manager->batMerchandises[0]->merchName, "Willow Pro");
    EXPECT_EQ(data.manager->ballMerchandises[0]->merchName, "Red Cherry");
}

struct BrokenCase {
    const char* label;
    const char* json;
    // A fragment that the error message has to contain; the rest of its wording is free to change.
    const char* mentions;
};

class BrokenMerchandiseTest : public MerchandiseDataTest,
                              public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenMerchandiseTest, IsRefusedNamingTheProblemAndAddsNothing) {
    test_support::TempFolder folder;
    // The loader looks for data/merchandise.json under the folder it is given, so the subfolder is
    // made before the file is written.
    std::filesystem::create_directories(folder.File("data"));
    folder.WriteFile("data/merchandise.json", GetParam().json);
    MerchandiseData data;
    std::string error;
    EXPECT_FALSE(MerchandiseDataLoader::Load(folder.Path(), data, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    // A refused file must leave nothing half loaded: the caller's data has no manager, and none is
    // registered under the asset name either.
    EXPECT_EQ(data.manager, nullptr);
    EXPECT_EQ(engine::AssetDatabase::Find<MerchandiseManager>(MerchandiseDataLoader::MANAGER_ASSET),
              nullptr);
}

// Builds one complete product entry by joining neighbouring string literals, so both arguments
// must themselves be literals. Apart from the category and name passed in, the entry is the same
// each time, which leaves those two as the only possible cause of a refusal.
#define PRODUCT(category, name)                                \
    "{\"category\":\"" category "\",\"merchName\":\"" name     \
    "\","                                                      \
    "\"merchLaunchCost\":{\"shortNumber\":5,\"magnitude\":1}," \
    "\"merchUnitCost\":{\"shortNumber\":2,\"magnitude\":0},"   \
    "\"merchandiseImage\":{\"base\":\"#112233\",\"accent\":\"#445566\"}}"

// The duplicate case puts the shared name in two different categories, so names must be unique
// across the whole catalogue and not just within one list. The file that isn't JSON has no entry
// to blame, so its message must name the file.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMerchandiseTest,
    testing::Values(
        BrokenCase{"UnknownCategory", "{\"merchandise\":[" PRODUCT("Hat", "A") "]}", "category"},
        BrokenCase{"TwoProductsOfOneName",
                   "{\"merchandise\":[" PRODUCT("Bat", "A") "," PRODUCT("Ball", "A") "]}",
                   "second product"},
        BrokenCase{"Empty", "{\"merchandise\":[]}", "no products"},
        BrokenCase{"NotJson", "{", "merchandise.json"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
