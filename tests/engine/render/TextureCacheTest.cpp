// Textures kept by key for the run, and slots that keep only their latest texture.
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextureId;

// The slot "crowd" holds one texture at a time. The same key again returns it without a make,
// while a new key makes a texture and destroys the old one; going back to "blue v red" therefore
// makes number 3.
TEST(TextureCacheTest, ASlotKeepsOnlyItsLatestTexture) {
    engine::TextureCache cache;
    // Counts up with each make, so a returned index shows whether a texture was made or reused.
    uint32_t next = 1;
    std::vector<uint32_t> destroyed;
    auto make = [&next] { return TextureId{next++, 1}; };
    auto destroy = [&destroyed](TextureId old) { destroyed.push_back(old.index); };
    struct Step {
        std::string key;
        uint32_t texture;
        std::vector<uint32_t> destroyedSoFar;
    };
    const std::vector<Step> steps = {
        {"blue v red", 1, {}},
        {"blue v red", 1, {}},
        {"green v gold", 2, {1}},
        {"blue v red", 3, {1, 2}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(cache.GetOrReplace("crowd", step.key, make, destroy).index, step.texture)
            << step.key;
        EXPECT_EQ(destroyed, step.destroyedSoFar) << step.key;
    }
    EXPECT_FALSE(cache.Contains("green v gold"));
    EXPECT_TRUE(cache.Contains("blue v red"));
    // Index 4 shows that the repeated key used up no number.
    EXPECT_EQ(cache.GetOrMake("lamps", make).index, 4u);
    EXPECT_EQ(cache.GetOrReplace("boards", "boards", make, destroy).index, 5u);
    EXPECT_EQ(cache.Count(), 3) << "other slots and plain keys are left alone";
}

// A default TextureId is invalid and stands for a failed make. The caller gets it back, but key
// "a" must stay and destroy must not run.
TEST(TextureCacheTest, AFailedMakeKeepsTheSlotsTexture) {
    engine::TextureCache cache;
    int destroyed = 0;
    auto destroy = [&destroyed](TextureId) { ++destroyed; };
    cache.GetOrReplace(
        "crowd", "a",
        [] {
            return TextureId{7, 1};
        },
        destroy);
    EXPECT_FALSE(cache
                     .GetOrReplace(
                         "crowd", "b", [] { return TextureId{}; }, destroy)
                     .IsValid());
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(cache.Contains("a"));
}

}  // namespace
