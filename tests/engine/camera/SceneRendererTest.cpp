// The 3D scene handed to a renderer: meshes with a picture are drawn with it and its offset,
// meshes without one as plain colour, and a stepped flipbook makes a still frame draw again;
// the meshes in view go in their order, none wholly outside the view, and a mesh around the
// eye (a sky) after all the others.
#include "engine/camera/CameraRig.h"
#include "engine/camera/SceneRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/null/NullRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Draws small scenes through SceneRenderer and checks what reaches the renderer. The first fixture
// uses NullRenderer, whose draw records and statistics show textures and unchanged frames. The
// second uses RecordingRenderer, which keeps mesh positions and ribbon vertices, to check culling,
// order and batching. Both run one engine frame in SetUp, so that the rig has taken up its camera
// before a draw, and both release the scene through its renderer before resetting the engine.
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
        // Four bytes for each of the 8 by 8 pixels, 256 in all. The texture has to come from the
        // same renderer that draws the scene, as its id belongs to that renderer.
        std::vector<uint8_t> pixels(8 * 8 * 4, 200);
        pictured->texture = renderer.CreateMeshTexture(8, 8, pixels);
        Engine::Frame(1.0 / 60);
    }
    void TearDown() override {
        scene.Release(renderer);
        Engine::Reset();
    }
    // Draws one whole frame and hands back the renderer's own records, so read them before calling
    // this again.
    const std::vector<MeshDrawRecord>& Frame() {
        renderer.BeginFrame(540, 960, {0, 0, 540, 960}, Color{});
        scene.Draw(renderer, 540.0f / 960);
        renderer.EndFrame();
        return renderer.MeshDraws();
    }

    // Declared ahead of the scene, so it is destroyed after it.
    NullRenderer renderer;
    SceneRenderer scene;
    MeshRenderer* plain = nullptr;
    MeshRenderer* pictured = nullptr;
};

// Gives the first draw with a valid texture, or null if there is none. The pointer leads into the
// given list and lasts no longer than its contents.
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
    // Compares the whole MeshTexture, so the offset and scale set above have to arrive along with
    // the texture id.
    EXPECT_EQ(textured->texture, pictured->Texture());
    int untextured = 0;
    // A plain draw has to equal a default MeshTexture, which also rules out an offset or scale
    // left over from the other box.
    for (const MeshDrawRecord& draw : draws)
        untextured += draw.texture == MeshTexture{};
    EXPECT_EQ(untextured, 1);
}

TEST_F(SceneRendererTest, SteppingTheOffsetDrawsAStillSceneAgain) {
    Frame();
    // The second frame repeats the first, which gives the renderer an equal frame to compare with.
    Frame();
    EXPECT_TRUE(renderer.Stats().unchanged) << "nothing moved";
    // Neither box moves, so the offset alone has to make the frame count as changed.
    pictured->textureOffset = {0.5f, 0};
    Frame();
    EXPECT_FALSE(renderer.Stats().unchanged) << "the flipbook showed its next cell";
}

TEST_F(SceneRendererTest, APictureThatIsGoneLeavesTheMeshInItsColours) {
    // The component still holds the id of the destroyed texture. Both boxes must be drawn all the
    // same, neither of them with a valid texture.
    renderer.DestroyTexture(pictured->texture);
    const std::vector<MeshDrawRecord>& draws = Frame();
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_EQ(Textured(draws), nullptr);
}

// Keeps where each mesh was drawn (its model's translation), in order.
class RecordingRenderer final : public Renderer {
  public:
    void BeginFrame(int, int, Viewport, Color) override {}
    void EndFrame() override {}
    void Invalidate() override {}
    void DrawRect(const RectDraw&) override {}
    void DrawEllipse(const EllipseDraw&) override {}
    void DrawTexture(const TextureDraw&) override {}
    void DrawGlyphs(const GlyphDraw&) override {}
    TextureId CreateTexture(int, int, TextureFormat, std::span<const uint8_t>) override {
        return {};
    }
    TextureId CreateMeshTexture(int, int, std::span<const uint8_t>) override { return {}; }
    bool UpdateTexture(TextureId, int, int, int, int, std::span<const uint8_t>) override {
        return false;
    }
    void DestroyTexture(TextureId) override {}
    void SetCamera(const Mat4&, const Mat4&, Vec3) override {}
    // Each call gives a new id, starting with {1, 1}, so that meshes can be told apart although
    // nothing is stored for them.
    MeshId CreateMesh(const MeshData&) override { return {++created, 1}; }
    void DestroyMesh(MeshId) override {}
    void DrawMesh(MeshId, const Mat4& model, Color) override {
        // Row 3 of the matrix holds the translation.
        drawnAt.push_back({model.m[3][0], model.m[3][1], model.m[3][2]});
    }
    void DrawTexturedMesh(MeshId mesh, const Mat4& model, Color color,
                          const MeshTexture&) override {
        // Textured and plain meshes go into the same list, so their order relative to each other
        // is kept.
        DrawMesh(mesh, model, color);
    }
    void DrawRibbons(std::span<const RibbonVertex> triangles) override {
        ++ribbonCalls;
        // Vertices of several calls are joined here, so only the call count tells whether they
        // came in one batch.
        ribbons.insert(ribbons.end(), triangles.begin(), triangles.end());
    }
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    const RenderStats& Stats() const override { return stats; }

    std::vector<Vec3> drawnAt;
    std::vector<RibbonVertex> ribbons;
    int ribbonCalls = 0;

  private:
    uint32_t created = 0;
    RenderStats stats;
};

class SceneRendererViewTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        box = std::make_shared<const MeshData>(MeshFactory::Box({1, 1, 1}));
        GameObject* rig = GameObject::Create("Rig");
        rig->AddComponent<CameraRig>();
        GameObject* eye = GameObject::Create("Eye");
        eye->transform()->SetPosition({0, 2, -10});
        eye->AddComponent<VirtualCamera>()->lookAt = {0, 2, 0};
        // The eye looks along +z from z = -10, and this frame lets the rig take up that view.
        Engine::Frame(1.0 / 60, nullptr);
    }
    void TearDown() override {
        scene.Release(recorder);
        Engine::Reset();
    }
    // Scales the shared box evenly. The tests draw straight after placing, without another engine
    // frame, so Draw has to find meshes that have not been through a frame yet.
    void Place(const char* name, Vec3 at, float scale) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale({scale, scale, scale});
        go->AddComponent<MeshRenderer>()->mesh = box;
    }

    std::shared_ptr<const MeshData> box;
    RecordingRenderer recorder;
    SceneRenderer scene;
};

TEST_F(SceneRendererViewTest, SendsWhatIsInViewAndTheSkyLast) {
    const Vec3 sky{0, 0, 0}, ahead{0, 2, 5}, halfIn{8, 2, 10}, behind{0, 2, -30},
        beyondFar{0, 2, 2000}, offToTheSide{200, 2, 10};
    // The sky is placed first but expected last, so creation order alone cannot pass. Its scale of
    // 5000 puts the eye inside it.
    Place("Sky", sky, 5000);
    Place("Ahead", ahead, 1);
    Place("Behind", behind, 1);
    Place("BeyondFar", beyondFar, 1);
    Place("HalfIn", halfIn, 6);
    Place("OffToTheSide", offToTheSide, 1);

    // Draw returns how many meshes it sent. Behind lies 20 units behind the eye and BeyondFar 2010
    // units ahead of it, so neither is counted.
    EXPECT_EQ(scene.Draw(recorder, 0.5625f), 3);
    EXPECT_EQ(recorder.drawnAt, (std::vector<Vec3>{ahead, halfIn, sky}));
}

TEST_F(SceneRendererViewTest, AMeshThatComesIntoViewIsSentAgain) {
    Place("Mover", {0, 2, -30}, 1);
    EXPECT_EQ(scene.Draw(recorder, 0.5625f), 0);
    // The mesh goes from 20 units behind the eye to 15 ahead. No engine frame runs in between, so
    // Draw has to work from the current transform and not from its earlier result.
    Engine::FindObjectOfType<MeshRenderer>()->transform()->SetPosition({0, 2, 5});
    EXPECT_EQ(scene.Draw(recorder, 0.5625f), 1);
}

// Every trail drawn goes in one batch; a switched-off trail notes nothing and draws nothing.
TEST_F(SceneRendererViewTest, DrawsEveryTrailInOneBatch) {
    std::vector<TrailRenderer*> trails;
    for (const char* name : {"First", "Second", "Off"}) {
        trails.push_back(GameObject::Create(name)->AddComponent<TrailRenderer>());
        // Long enough that no point grows too old during the test.
        trails.back()->time = 10;
    }
    // Switched off before the first draw, so it should never gain a point, although the loop moves
    // it like the others.
    trails[2]->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) {
        for (size_t i = 0; i < trails.size(); ++i)
            trails[i]->transform()->SetPosition({static_cast<float>(frame), 2, 5.0f * i});
        // Cleared before each draw, so the checks below see the last draw alone.
        recorder.ribbons.clear();
        recorder.ribbonCalls = 0;
        scene.Draw(recorder, 0.5625f);
    }
    EXPECT_EQ(recorder.ribbonCalls, 1);
    // Three positions make two segments, each drawn as two triangles of six vertices: 2 trails x 2
    // segments x 6 = 24.
    EXPECT_EQ(recorder.ribbons.size(), 2u * 2u * 6u) << "two segments of each trail that is on";
    EXPECT_EQ(trails[2]->PointCount(), 0u);
}

}  // namespace
}  // namespace engine
