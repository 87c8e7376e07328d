// The renderer of headless runs: answers every call neutrally and records what a frame drew.
#pragma once

#include "engine/render/HandlePool.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureRules.h"

#include <string>
#include <vector>

namespace engine {

enum class DrawKind { Rect, Ellipse, Texture, Glyphs };

// One 2D draw as a test sees it.
struct DrawRecord {
    DrawKind kind = DrawKind::Rect;
    // Axis-aligned bounds in logical UI space, after the draw's transform.
    Rect bounds;
    // Fill, tint, or the first glyph's colour.
    Color color;
    TextureId texture;
    int glyphCount = 0;
    std::optional<Rect> clip;
};

// One mesh draw as a test sees it.
struct MeshDrawRecord {
    MeshId mesh;
    // None for a mesh drawn in its colours alone.
    MeshTexture texture;
};

class NullRenderer final : public Renderer {
  public:
    void BeginFrame(int drawableWidth, int drawableHeight, Viewport letterbox,
                    Color clear) override;
    void EndFrame() override;
    void Invalidate() override { gate.Invalidate(); }

    void DrawRect(const RectDraw& def) override;
    void DrawEllipse(const EllipseDraw& def) override;
    void DrawTexture(const TextureDraw& def) override;
    void DrawGlyphs(const GlyphDraw& def) override;

    TextureId CreateTexture(int width, int height, TextureFormat format,
                            std::span<const uint8_t> pixels) override;
    bool UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       std::span<const uint8_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    // Keeps the size only, as CreateTexture does: nothing is drawn, so nothing is uploaded.
    TextureId CreateMeshTexture(int width, int height, std::span<const uint8_t> rgba) override;

    void SetCamera(const Mat4& view, const Mat4& projection, Vec3 lightDir) override;
    MeshId CreateMesh(const MeshData& data) override;
    void DestroyMesh(MeshId mesh) override;
    void DrawMesh(MeshId mesh, const Mat4& model, Color color) override;
    void DrawTexturedMesh(MeshId mesh, const Mat4& model, Color color,
                          const MeshTexture& texture) override;
    void DrawRibbons(std::span<const RibbonVertex> triangles) override;

    // The clear colour inside the letterbox and black outside it.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    const RenderStats& Stats() const override { return stats; }

    // The 2D draws of the current frame (or the last one, after EndFrame), in call order.
    const std::vector<DrawRecord>& Draws() const { return draws; }
    // The mesh draws of the current frame (or the last one), in call order.
    const std::vector<MeshDrawRecord>& MeshDraws() const { return meshDraws; }
    int FrameCount() const { return frameCount; }
    int LiveTextureCount() const { return textures.Count(); }
    // Every texture made, including those destroyed since.
    int TexturesCreated() const { return texturesCreated; }
    int LiveMeshCount() const { return meshes.Count(); }

  private:
    bool Accepting(const char* call);
    void Record(DrawRecord record);
    bool Exists(TextureId texture);
    void WarnMissing(const char* message);

    HandlePool<TextureId, TextureInfo> textures;
    HandlePool<MeshId, size_t> meshes;
    std::vector<DrawRecord> draws;
    std::vector<MeshDrawRecord> meshDraws;
    RenderStats stats;
    int frameCount = 0;
    int texturesCreated = 0;
    bool inFrame = false;
    bool warnedOutsideFrame = false;
    bool warnedMissing = false;
    int frameWidth = 0;
    int frameHeight = 0;
    Viewport frameViewport;
    Color frameClear;
    Mat4 viewProjection;
    // Whether a frame would have drawn, as the real renderer decides it.
    RedrawGate gate;
};

}  // namespace engine
