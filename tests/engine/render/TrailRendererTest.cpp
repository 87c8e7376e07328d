// A trail keeps the places its object passed through for its time, and draws them as a ribbon
// that faces the eye, narrowing and fading from the newest place to the oldest.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class TrailRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        trail = GameObject::Create("Mover")->AddComponent<TrailRenderer>();
        trail->time = 1;
        trail->startWidth = 0.4f;
        trail->endWidth = 0;
        trail->startColor = {1, 1, 1, 0.8f};
        trail->endColor = {1, 1, 1, 0};
        trail->minVertexDistance = 0.1f;
    }
    void TearDown() override { Engine::Reset(); }

    // Moves the object one metre along x every tenth of a second, noting each place.
    void Travel(int steps, float from = 0) {
        for (int i = 0; i < steps; ++i) {
            trail->transform()->SetPosition({static_cast<float>(i), 1, 0});
            trail->Sample(from + 0.1f * static_cast<float>(i));
        }
    }
    std::vector<RibbonVertex> Ribbon(float now, Vec3 eye = {0, 1, -10}) const {
        std::vector<RibbonVertex> out;
        trail->AppendRibbon(eye, now, out);
        return out;
    }

    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, ForgetsPlacesOlderThanItsTimeAndNotesNoneWhenStill) {
    Travel(5);
    EXPECT_EQ(trail->PointCount(), 5u);
    trail->Sample(0.45f);
    EXPECT_EQ(trail->PointCount(), 5u) << "standing still notes no new place";
    trail->Sample(1.15f);
    EXPECT_EQ(trail->PointCount(), 3u) << "the places of 0 and 0.1 s are a second old";
    trail->emitting = false;
    trail->transform()->SetPosition({9, 1, 0});
    trail->Sample(1.2f);
    EXPECT_EQ(trail->PointCount(), 2u);
    trail->Clear();
    EXPECT_TRUE(Ribbon(1.2f).empty());
}

TEST_F(TrailRendererTest, NarrowsAndFadesFromTheNewestPlaceToTheOldest) {
    Travel(6);
    const std::vector<RibbonVertex> ribbon = Ribbon(0.5f);
    ASSERT_EQ(ribbon.size(), 5u * 6u);
    // The first triangle starts at the oldest place, the last ends at the newest.
    const RibbonVertex& oldLeft = ribbon[0];
    const RibbonVertex& oldRight = ribbon[1];
    const RibbonVertex& newLeft = ribbon[ribbon.size() - 3];
    const RibbonVertex& newRight = ribbon.back();
    const float oldWidth = Vec3::Distance(oldLeft.position, oldRight.position);
    const float newWidth = Vec3::Distance(newLeft.position, newRight.position);
    EXPECT_NEAR(newWidth, 0.4f, 1e-4f);
    EXPECT_NEAR(oldWidth, 0.4f * 0.5f, 1e-4f) << "half its time old, half as wide";
    EXPECT_NEAR(newRight.color.a, 0.8f, 1e-4f);
    EXPECT_NEAR(oldLeft.color.a, 0.4f, 1e-4f);
}

TEST_F(TrailRendererTest, TurnsItsFaceToTheEye) {
    Travel(4);
    const Vec3 eye{1.5f, 8, -6};
    const std::vector<RibbonVertex> ribbon = Ribbon(0.3f, eye);
    ASSERT_FALSE(ribbon.empty());
    for (size_t i = 0; i + 2 < ribbon.size(); i += 3) {
        const Vec3 a = ribbon[i].position, b = ribbon[i + 1].position, c = ribbon[i + 2].position;
        const Vec3 normal = Vec3::Cross(b - a, c - a).Normalized();
        const Vec3 toEye = (eye - (a + b + c) / 3).Normalized();
        EXPECT_GT(std::abs(Vec3::Dot(normal, toEye)), 0.99f) << "triangle " << i / 3;
    }
}

TEST_F(TrailRendererTest, OnePlaceDrawsNothing) {
    Travel(1);
    EXPECT_EQ(trail->PointCount(), 1u);
    EXPECT_TRUE(Ribbon(0).empty());
}

}  // namespace
}  // namespace engine
