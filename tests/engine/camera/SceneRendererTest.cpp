// The 3D scene handed to a renderer: meshes with a picture are drawn with it and its offset,
// meshes without one as plain colour, and a stepped flipbook makes a still frame draw again.
#include "engine/camera/CameraRig.h"
#include "engine/camera/SceneRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/null/NullRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

class SceneRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        GameObject* camera = GameObject::Create("Camera");
        camera->AddComponent<VirtualCamera>();
        camera->AddComponent<CameraRig>();
        auto box = std::make_shared<const MeshData>(MeshFactory::Box({1, 1, 1}));
        plain = GameObject::Create("Plain")->AddComponent<MeshRenderer>();
        plain->mesh = box;
        pictured = GameObject::Create("Pictured")->AddComponent<MeshRenderer>();
        pictured->mesh = box;
        std::vector<uint8_t> pixels(8 * 8 * 4, 200);
        pictured->texture = renderer.CreateMeshTexture(8, 8, pixels);
        Engine::Frame(1.0 / 60);
    }
    void TearDown() override {
        scene.Release(renderer);
        Engine::Reset();
    }
    const std::vector<MeshDrawRecord>& Frame() {
        renderer.BeginFrame(540, 960, {0, 0, 540, 960}, Color{});
        scene.Draw(renderer, 540.0f / 960);
        renderer.EndFrame();
        return renderer.MeshDraws();
    }

    NullRenderer renderer;
    SceneRenderer scene;
    MeshRenderer* plain = nullptr;
    MeshRenderer* pictured = nullptr;
};

const MeshDrawRecord* Textured(const std::vector<MeshDrawRecord>& draws) {
    for (const MeshDrawRecord& draw : draws) {
        if (draw.texture.texture.IsValid())
            return &draw;
    }
    return nullptr;
}

TEST_F(SceneRendererTest, APictureGoesWithItsOffsetAndScaleAndAPlainMeshGoesWithout) {
    ASSERT_TRUE(pictured->texture.IsValid());
    pictured->textureOffset = {0.25f, -0.5f};
    pictured->textureScale = {0.25f, 0.5f};
    const std::vector<MeshDrawRecord>& draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    const MeshDrawRecord* textured = Textured(draws);
    ASSERT_NE(textured, nullptr);
    EXPECT_EQ(textured->texture, pictured->Texture());
    int untextured = 0;
    for (const MeshDrawRecord& draw : draws)
        untextured += draw.texture == MeshTexture{};
    EXPECT_EQ(untextured, 1);
}

TEST_F(SceneRendererTest, SteppingTheOffsetDrawsAStillSceneAgain) {
    Frame();
    Frame();
    EXPECT_TRUE(renderer.Stats().unchanged) << "nothing moved";
    pictured->textureOffset = {0.5f, 0};
    Frame();
    EXPECT_FALSE(renderer.Stats().unchanged) << "the flipbook showed its next cell";
}

TEST_F(SceneRendererTest, APictureThatIsGoneLeavesTheMeshInItsColours) {
    renderer.DestroyTexture(pictured->texture);
    const std::vector<MeshDrawRecord>& draws = Frame();
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_EQ(Textured(draws), nullptr);
}

}  // namespace
}  // namespace engine
