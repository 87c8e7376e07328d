// The OpenGL ES 3.0 renderer: lit meshes (some with a picture), then the 2D UI batched through
// one shape shader.
#pragma once

#include "engine/render/HandlePool.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureRules.h"
#include "engine/render/gles3/CoverPass.h"
#include "engine/render/gles3/GlProgram.h"
#include "engine/render/gles3/GpuTimer.h"
#include "engine/render/gles3/HudPicture.h"
#include "engine/render/gles3/QuadBatch.h"
#include "engine/render/gles3/RibbonBatch.h"

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Gles3Renderer final : public Renderer {
  public:
    // Light that reaches faces turned away from the light.
    static constexpr float AMBIENT = 0.35f;

    // Needs a current OpenGL ES 3.0 context (the platform layer makes it). Null, with a log
    // line, when the context cannot run the shaders.
    static std::unique_ptr<Gles3Renderer> Create();
    Gles3Renderer(const Gles3Renderer&) = delete;
    Gles3Renderer& operator=(const Gles3Renderer&) = delete;
    // The context must still be current.
    ~Gles3Renderer() override;

    void BeginFrame(int drawableWidth, int drawableHeight, Viewport letterbox,
                    Color clear) override;
    void EndFrame() override;
    void Invalidate() override {
        gate.Invalidate();
        hudGate.Invalidate();
    }
    void SetGpuTiming(bool on) override;
    void SetPartPresent(bool on) override;
    // Whether quads hidden behind later opaque ones are left out (on by default); the picture
    // is the same either way.
    void SetHiddenQuadRemoval(bool on) { removeHidden = on; }
    // Whether the UI of frames with 3D in them is kept as a picture and laid over the scene (on
    // by default); the picture is the same either way, within a step of rounding.
    void SetKeptHud(bool on);

    void DrawRect(const RectDraw& def) override;
    void DrawEllipse(const EllipseDraw& def) override;
    void DrawTexture(const TextureDraw& def) override;
    void DrawGlyphs(const GlyphDraw& def) override;

    TextureId CreateTexture(int width, int height, TextureFormat format,
                            std::span<const uint8_t> pixels) override;
    bool UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       std::span<const uint8_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    TextureId CreateMeshTexture(int width, int height, std::span<const uint8_t> rgba) override;

    void SetCamera(const Mat4& view, const Mat4& projection, Vec3 lightDir) override;
    MeshId CreateMesh(const MeshData& data) override;
    void DestroyMesh(MeshId mesh) override;
    void DrawMesh(MeshId mesh, const Mat4& model, Color color) override;
    void DrawTexturedMesh(MeshId mesh, const Mat4& model, Color color,
                          const MeshTexture& texture) override;
    void DrawRibbons(std::span<const RibbonVertex> triangles) override;

    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    const RenderStats& Stats() const override { return stats; }

  private:
    struct GlTexture {
        GLuint name = 0;
        TextureInfo info;
        // Mesh pictures keep smaller copies, made again when the picture changes.
        bool mipmapped = false;
        size_t bytes = 0;
    };
    struct GlMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        // Every vertex colour is opaque.
        bool opaque = true;
        // A sphere round the vertices, for drawing near things first.
        Vec3 centre;
        float radius = 0;
    };
    struct MeshDraw {
        MeshId mesh;
        Mat4 model;
        Color color;
        Mat4 viewProjection;
        Vec3 lightDir;
        MeshTexture texture;
        // The GL name of the picture; zero draws the colours alone.
        GLuint textureName = 0;
    };

    Gles3Renderer() = default;
    bool Init();
    bool BuildQuadPrograms(std::string& error);
    void InitQuadBuffers();
    bool Accepting(const char* call);
    void WarnMissing(const char* message);
    const GlTexture* FindTexture(TextureId texture);
    TextureId StoreTexture(GlTexture texture, int levels, std::span<const uint8_t> pixels);
    std::optional<ScissorBox> Scissor(const std::optional<Rect>& clip) const;
    void Draw(const Redraw& redraw);
    void DrawWhole();
    void DrawClearedMeshes();
    void DrawScene();
    void DrawHud(const Redraw& redraw);
    void LayHud();
    void DrawPart(const Rect& area);
    void DrawInBackBuffer(const Redraw& redraw);
    bool EnsureTarget();
    void AttachTargetColor();
    void DestroyTarget();
    void CopyPicture(GLuint from, GLuint to, const std::optional<ScissorBox>& box) const;
    void Clear() const;
    void ApplyScissor(const std::optional<ScissorBox>& range) const;
    ScissorBox PixelBox(const Rect& logical) const;
    void SetGlViewport(const Viewport& v) const;
    void DrawMeshes();
    void DrawLitPass(bool opaque);
    void SortOpaqueNearFirst();
    float FarDepth(const MeshDraw& draw, const GlMesh& mesh) const;
    bool IsOpaque(const MeshDraw& draw, const GlMesh& mesh) const;
    const GlProgram& UseMeshProgram(bool textured, const GlProgram* current);
    void DrawOneMesh(const GlProgram& program, const MeshDraw& draw);
    void DrawQuads();
    bool UploadQuads();
    void IssueQuads();
    bool DrawCovers();
    void UploadQuadIndices(int quadCount);

    // The 2D programs by QuadProgram: plain shapes, glyphs, textured shapes.
    GlProgram quadPrograms[3];
    GlProgram meshProgram;
    GlProgram texturedMeshProgram;
    GLuint quadVertexArray = 0;
    GLuint quadVertexBuffer = 0;
    GLuint quadIndexBuffer = 0;
    int quadIndexCapacity = 0;
    GLuint whiteTexture = 0;
    // What the textures hold in the driver, for the debug log.
    size_t textureBytes = 0;
    QuadBatch batch;
    CoverPass coverPass;
    RibbonBatch ribbons;
    bool removeHidden = true;
    std::vector<MeshDraw> meshDraws;
    // The opaque draws of the frame by the depth of their far side, nearest first.
    std::vector<std::pair<float, uint32_t>> opaqueOrder;
    HandlePool<TextureId, GlTexture> textures;
    HandlePool<MeshId, GlMesh> meshes;
    RenderStats stats;
    bool inFrame = false;
    bool warnedOutsideFrame = false;
    bool warnedMissing = false;
    int frameWidth = 0;
    int frameHeight = 0;
    Viewport viewport;
    Color clearColor;
    RedrawGate gate;
    // The UI alone, for the kept picture of frames with 3D in them.
    RedrawGate hudGate;
    HudPicture hud;
    bool keptHud = true;
    // Where the kept picture has anything, in drawable pixels.
    std::vector<ScissorBox> hudBoxes;
    GpuTimer gpuTimer;
    bool gpuTiming = false;
    // A copy of the last picture: a frame that changed a little is drawn over it, in that part
    // only. Frames with 3D in them are drawn whole and leave it out of date.
    GLuint target = 0;
    GLuint targetColor = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    bool targetValid = false;
    // Whether the kept picture is a BGRA texture (else an RGBA renderbuffer).
    bool bgraPictures = false;
    // Whether the platform shows parts of the back buffer, and whether the back buffer still
    // holds the last picture (no swap since it was drawn).
    bool partPresent = false;
    bool backKept = false;
    // Whether the last frame drawn had to be drawn whole.
    bool askedWhole = false;
    // The part of the drawable this frame draws; none draws all of it.
    std::optional<ScissorBox> frameBox;
    Mat4 viewProjection;
    Vec3 lightDir{0, -1, 0};
};

}  // namespace engine
