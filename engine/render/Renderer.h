// The renderer interface: one frame of 3D meshes under a camera, then the 2D UI on top.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// 2D draws are in logical UI space (UiWidth() x UI_HEIGHT, y down) mapped onto the letterbox
// viewport and keep their call order. 3D meshes are drawn first each frame, whenever they were
// called, with depth testing and lambert-plus-ambient light. Draws outside a frame are ignored.
// Colours are straight alpha; blending is premultiplied inside the backends.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // The UI's logical width across the viewport: UI_WIDTH for the portrait, more for a
    // viewport that spans a wider window. Set before BeginFrame; it holds until set again.
    void SetUiWidth(float width) { uiWidth = std::max(width, 1.0f); }
    float UiWidth() const { return uiWidth; }

    // Clears the drawable: black outside the letterbox, `clear` inside it.
    virtual void BeginFrame(int drawableWidth, int drawableHeight, Viewport letterbox,
                            Color clear) = 0;
    // Draws what the frame queued, unless it is exactly what the last frame drew (then
    // Stats().unchanged is set and the platform need not present). The platform presents
    // (swaps) afterwards.
    virtual void EndFrame() = 0;
    // Makes the next frame draw even if it is unchanged (the window lost its picture, or the
    // frame is to be read back).
    virtual void Invalidate() = 0;
    // The platform can show a part of the back buffer without swapping and keeps the rest: a
    // frame that changed a part of the UI is then drawn there alone, over the last picture,
    // and Stats().presentParts names what to show. Frames with 3D in them are still swapped.
    virtual void SetPartPresent(bool) {}
    // Measures the GPU's time of drawn frames, where the driver can (see RenderStats).
    virtual void SetGpuTiming(bool) {}

    virtual void DrawRect(const RectDraw& def) = 0;
    virtual void DrawEllipse(const EllipseDraw& def) = 0;
    virtual void DrawTexture(const TextureDraw& def) = 0;
    virtual void DrawGlyphs(const GlyphDraw& def) = 0;

    // Empty pixels make a cleared texture. Returns none (and logs) for a bad size or data.
    virtual TextureId CreateTexture(int width, int height, TextureFormat format,
                                    std::span<const uint8_t> pixels) = 0;
    // An RGBA picture for meshes, with its smaller copies so that it stays calm far away.
    // Returns none (and logs) for a bad size or data.
    virtual TextureId CreateMeshTexture(int width, int height, std::span<const uint8_t> rgba) = 0;
    // Replaces a region; the pixels are its rows, top first, tightly packed.
    virtual bool UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               std::span<const uint8_t> pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // `lightDir` is the direction the light travels, from the light into the scene.
    virtual void SetCamera(const Mat4& view, const Mat4& projection, Vec3 lightDir) = 0;
    // Returns none (and logs) when the data has a problem.
    virtual MeshId CreateMesh(const MeshData& data) = 0;
    virtual void DestroyMesh(MeshId mesh) = 0;
    virtual void DrawMesh(MeshId mesh, const Mat4& model, Color color) = 0;
    // The mesh's colours multiplied with a picture (see MeshTexture). A texture that does not
    // exist draws the mesh as DrawMesh does.
    virtual void DrawTexturedMesh(MeshId mesh, const Mat4& model, Color color,
                                  const MeshTexture& texture) = 0;
    // Unlit see-through triangles (three vertices each) under the current camera, blended over
    // the meshes after them and hidden by what stands in front. Every call of a frame is drawn
    // in one batch.
    virtual void DrawRibbons(std::span<const RibbonVertex> triangles) = 0;

    // The whole drawable as the last EndFrame left it: RGBA rows, top row first, opaque.
    // Call it after EndFrame and before the platform presents.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

    // Counts of the current frame (or of the last one, after EndFrame).
    virtual const RenderStats& Stats() const = 0;

  private:
    float uiWidth = UI_WIDTH;
};

}  // namespace engine
