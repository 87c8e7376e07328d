// The renderer of headless runs: answers every call neutrally and records what a frame drew.
#include "engine/render/null/NullRenderer.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {

// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

}  // namespace

// The records and counts of the last frame stay readable until this call. Negative sizes become 0,
// which the unsigned size arithmetic in ReadPixels relies on.
void NullRenderer::BeginFrame(int drawableWidth, int drawableHeight, Viewport letterbox,
                              Color clear) {
    draws.clear();
    meshDraws.clear();
    stats = {};
    inFrame = true;
    frameWidth = std::max(0, drawableWidth);
    frameHeight = std::max(0, drawableHeight);
    frameViewport = letterbox;
    frameClear = clear;
    gate.Begin(frameWidth, frameHeight, letterbox, clear, UiWidth());
}

// Without a matching BeginFrame this counts nothing and leaves the gate alone. The redrawn area is
// filled in just for a partial redraw; otherwise it keeps the default from BeginFrame.
void NullRenderer::EndFrame() {
    if (inFrame) {
        ++frameCount;
        Redraw redraw = gate.End();
        stats.unchanged = !redraw.needed;
        if (redraw.needed && !redraw.whole)
            stats.redrawnArea = redraw.area;
    }
    inFrame = false;
}

// One flag serves all draw calls, so the log names the first one made outside a frame and later
// ones are dropped silently.
bool NullRenderer::Accepting(const char* call) {
    if (!inFrame && !warnedOutsideFrame) {
        Log::Warning(std::string(call) + " called outside a frame; ignored");
        warnedOutsideFrame = true;
    }
    return inFrame;
}

void NullRenderer::Record(DrawRecord record) {
    draws.push_back(record);
}

bool NullRenderer::Exists(TextureId texture) {
    if (textures.Find(texture) != nullptr) {
        return true;
    }
    WarnMissing("a draw names a texture that does not exist; skipped");
    return false;
}

// Textures and meshes share the flag: after a missing texture has been reported, a missing mesh is
// skipped without a word.
void NullRenderer::WarnMissing(const char* message) {
    if (!warnedMissing) {
        Log::Warning(message);
        warnedMissing = true;
    }
}

void NullRenderer::DrawRect(const RectDraw& def) {
    if (Accepting("DrawRect")) {
        ++stats.rects;
        // The gate gets the whole definition to compare, while the record keeps the transformed
        // bounds, the main colour and the clip.
        gate.Add(def);
        Record({DrawKind::Rect, def.rect.Transformed(def.transform), def.color, {}, 0, def.clip});
    }
}

void NullRenderer::DrawEllipse(const EllipseDraw& def) {
    if (Accepting("DrawEllipse")) {
        ++stats.ellipses;
        gate.Add(def);
        Record(
            {DrawKind::Ellipse, def.rect.Transformed(def.transform), def.color, {}, 0, def.clip});
    }
}

void NullRenderer::DrawTexture(const TextureDraw& def) {
    // The frame check comes first, so a call outside a frame does not also use up the warning
    // about missing textures.
    if (Accepting("DrawTexture") && Exists(def.texture)) {
        ++stats.textures;
        gate.Add(def);
        Record({DrawKind::Texture, def.rect.Transformed(def.transform), def.tint, def.texture, 0,
                def.clip});
    }
}

void NullRenderer::DrawGlyphs(const GlyphDraw& def) {
    // The emptiness test guards front() below, and comes before the lookup so that empty text
    // never warns about its texture.
    if (!Accepting("DrawGlyphs") || def.quads.empty() || !Exists(def.texture)) {
        return;
    }
    stats.glyphs += static_cast<int>(def.quads.size());
    gate.Add(def);
    Rect bounds = def.quads.front().rect;
    for (const GlyphQuad& quad : def.quads) {
        // Right and bottom are taken before x and y move, since they derive from them. With x 0,
        // width 10 and a glyph of the same rectangle skewed by -2, right stays 10, x becomes -2
        // and the width 12; moving x first would give a right of 8.
        float right = std::max(bounds.Right(), quad.rect.Right() + std::max(0.0f, quad.skew));
        float bottom = std::max(bounds.Bottom(), quad.rect.Bottom());
        bounds.x = std::min(bounds.x, quad.rect.x + std::min(0.0f, quad.skew));
        bounds.y = std::min(bounds.y, quad.rect.y);
        bounds.w = right - bounds.x;
        bounds.h = bottom - bounds.y;
    }
    // One record stands for the whole run, with the colour of its first glyph, faded by the run's
    // opacity.
    Color first = def.quads.front().color;
    Record({DrawKind::Glyphs, bounds.Transformed(def.transform),
            first.WithAlpha(first.a * def.opacity), def.texture, static_cast<int>(def.quads.size()),
            def.clip});
}

TextureId NullRenderer::CreateTexture(int width, int height, TextureFormat format,
                                      std::span<const uint8_t> pixels) {
    // The pixels serve only for the size check; what is stored is the size and format, enough to
    // check later updates.
    if (!TextureRules::CheckCreate(width, height, format, pixels.size())) {
        return {};
    }
    gate.Invalidate();
    ++texturesCreated;
    return textures.Add({width, height, format});
}

bool NullRenderer::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                 std::span<const uint8_t> pixels) {
    const TextureInfo* info = textures.Find(texture);
    if (info == nullptr) {
        Log::Warning("UpdateTexture on a texture that does not exist");
        return false;
    }
    if (!TextureRules::CheckUpdate(*info, x, y, width, height, pixels.size()))
        return false;
    // A draw names its texture by id, so the same draws may look different once the contents
    // change. A refused update returns earlier and leaves the gate as it was.
    gate.Invalidate();
    return true;
}

void NullRenderer::DestroyTexture(TextureId texture) {
    gate.Invalidate();
    textures.Remove(texture);
}

TextureId NullRenderer::CreateMeshTexture(int width, int height, std::span<const uint8_t> rgba) {
    // Mesh pictures live in the same table as 2D textures, so DestroyTexture removes either.
    return CreateTexture(width, height, TextureFormat::RGBA8, rgba);
}

void NullRenderer::SetCamera(const Mat4& view, const Mat4& projection, Vec3) {
    // Each mesh is passed to the gate with the product held at that moment, so the camera has to
    // be set before the meshes it applies to.
    viewProjection = projection * view;
}

MeshId NullRenderer::CreateMesh(const MeshData& data) {
    std::string problem = data.Problem();
    if (!problem.empty()) {
        Log::Warning("CreateMesh refused: " + problem);
        return {};
    }
    // The triangle count is all that is kept of the geometry.
    return meshes.Add(data.TriangleCount());
}

void NullRenderer::DestroyMesh(MeshId mesh) {
    meshes.Remove(mesh);
}

void NullRenderer::DrawMesh(MeshId mesh, const Mat4& model, Color color) {
    // An empty MeshTexture stands for no picture, so both calls share the checks, counts and
    // records below.
    DrawTexturedMesh(mesh, model, color, {});
}

void NullRenderer::DrawTexturedMesh(MeshId mesh, const Mat4& model, Color color,
                                    const MeshTexture& texture) {
    if (!Accepting("DrawMesh")) {
        return;
    }
    if (meshes.Find(mesh) == nullptr) {
        WarnMissing("DrawMesh names a mesh that does not exist; skipped");
        return;
    }
    // As the real renderer: a picture that is gone leaves the mesh in its colours.
    MeshTexture shown = textures.Find(texture.texture) != nullptr ? texture : MeshTexture{};
    ++stats.meshes;
    // The gate and the record get the picture actually shown, so losing a texture counts as a
    // change in the draw.
    gate.AddMesh(mesh, model, color, viewProjection, {}, shown);
    meshDraws.push_back({mesh, shown});
}

void NullRenderer::DrawRibbons(std::span<const RibbonVertex> triangles) {
    // Fewer than three vertices make no triangle and so do not force a redraw.
    if (!Accepting("DrawRibbons") || triangles.size() < 3)
        return;
    // A trail is there only while something moves, so its frame is always drawn.
    gate.Invalidate();
    stats.ribbonTriangles += static_cast<int>(triangles.size() / 3);
}

// Paints the clear colour inside the letterbox and black around it; the recorded draws do not
// appear. An empty drawable yields an empty buffer and false.
bool NullRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    width = frameWidth;
    height = frameHeight;
    // Widened before multiplying, so a large drawable cannot overflow an int.
    rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const uint8_t clear[4] = {ToByte(frameClear.r), ToByte(frameClear.g), ToByte(frameClear.b),
                              255};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool inside = x >= frameViewport.x && x < frameViewport.x + frameViewport.w &&
                          y >= frameViewport.y && y < frameViewport.y + frameViewport.h;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                p[c] = inside ? clear[c] : 0;
            }
            p[3] = 255;
        }
    }
    return width > 0 && height > 0;
}

}  // namespace engine
