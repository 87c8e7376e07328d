// Turns 2D draws into one vertex stream of quads, split into ranges by texture and scissor.
#include "engine/render/gles3/QuadBatch.h"

namespace engine {

namespace {

// Soft edges spread over about a pixel either side of the shape's outline.
constexpr float EDGE_PIXELS = 1.5f;

void Store(float* out, Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

}  // namespace

void QuadBatch::Clear() {
    vertices.clear();
    ranges.clear();
}

// Shapes that sample nothing join whatever range is open, so panels and text interleave
// without breaking the batch.
void QuadBatch::Open(uint32_t texture, const std::optional<ScissorBox>& scissor) {
    if (!ranges.empty()) {
        QuadRange& last = ranges.back();
        bool textureFits = texture == 0 || last.texture == 0 || last.texture == texture;
        if (last.scissor == scissor && textureFits) {
            last.texture = texture != 0 ? texture : last.texture;
            return;
        }
    }
    ranges.push_back({texture, scissor, QuadCount(), 0});
}

void QuadBatch::AddRect(const RectDraw& def, const std::optional<ScissorBox>& scissor) {
    Shape s = BaseShape(def.rect, def.transform, def.color);
    s.bottom = def.bottomColor.value_or(def.color);
    s.outline = def.outlineColor;
    s.radius = def.cornerRadius;
    s.outlineWidth = def.outlineWidth;
    AddShape(s, 0, scissor);
}

void QuadBatch::AddEllipse(const EllipseDraw& def, const std::optional<ScissorBox>& scissor) {
    Shape s = BaseShape(def.rect, def.transform, def.color);
    s.outline = def.outlineColor;
    s.outlineWidth = def.outlineWidth;
    s.shape = ShapeKind::Ellipse;
    AddShape(s, 0, scissor);
}

void QuadBatch::AddTexture(const TextureDraw& def, uint32_t texture, bool mask,
                           const std::optional<ScissorBox>& scissor) {
    Shape s = BaseShape(def.rect, def.transform, def.tint);
    s.radius = def.cornerRadius;
    s.sample = mask ? SampleKind::Mask : SampleKind::Rgba;
    s.uv = def.uv;
    AddShape(s, texture, scissor);
}

QuadBatch::Shape QuadBatch::BaseShape(const Rect& rect, const Affine2& transform, Color color) {
    Shape s;
    s.rect = rect;
    s.transform = transform;
    s.top = color;
    s.bottom = color;
    return s;
}

void QuadBatch::AddShape(const Shape& s, uint32_t texture,
                         const std::optional<ScissorBox>& scissor) {
    if (s.rect.w <= 0 || s.rect.h <= 0) {
        return;
    }
    // How many local units make the soft edge along each local axis once transformed.
    float axisX = std::max(Vec2{s.transform.a, s.transform.b}.Length() * pixelsPerUnit, 1e-3f);
    float axisY = std::max(Vec2{s.transform.c, s.transform.d}.Length() * pixelsPerUnit, 1e-3f);
    Vec2 expand{std::min(EDGE_PIXELS / axisX, s.rect.w + EDGE_PIXELS),
                std::min(EDGE_PIXELS / axisY, s.rect.h + EDGE_PIXELS)};
    Open(texture, scissor);
    const Rect& r = s.rect;
    vertices.push_back(MakeVertex(s, {r.x - expand.x, r.y - expand.y}));
    vertices.push_back(MakeVertex(s, {r.Right() + expand.x, r.y - expand.y}));
    vertices.push_back(MakeVertex(s, {r.x - expand.x, r.Bottom() + expand.y}));
    vertices.push_back(MakeVertex(s, {r.Right() + expand.x, r.Bottom() + expand.y}));
    ++ranges.back().quadCount;
}

QuadVertex QuadBatch::MakeVertex(const Shape& s, Vec2 local) const {
    const Rect& r = s.rect;
    Vec2 screen = s.transform.Apply(local);
    Vec2 center = r.Center();
    float fx = (local.x - r.x) / r.w;
    float fy = (local.y - r.y) / r.h;
    float radius = std::clamp(s.radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    float outlineWidth = std::clamp(s.outlineWidth, 0.0f, std::min(r.w, r.h) * 0.5f);
    QuadVertex v{};
    v.x = screen.x;
    v.y = screen.y;
    v.localX = local.x - center.x;
    v.localY = local.y - center.y;
    v.u = s.uv.x + fx * s.uv.w;
    v.v = s.uv.y + fy * s.uv.h;
    Store(v.color, Color::Lerp(s.top, s.bottom, fy));
    Store(v.outline, s.outline);
    v.shape[0] = r.w * 0.5f;
    v.shape[1] = r.h * 0.5f;
    v.shape[2] = radius;
    v.shape[3] = outlineWidth;
    v.kind[0] = static_cast<float>(s.shape);
    v.kind[1] = static_cast<float>(s.sample);
    return v;
}

void QuadBatch::AddGlyphs(const GlyphDraw& def, uint32_t texture,
                          const std::optional<ScissorBox>& scissor) {
    for (const GlyphQuad& q : def.quads) {
        if (q.rect.w <= 0 || q.rect.h <= 0) {
            continue;
        }
        Open(texture, scissor);
        const Rect& r = q.rect;
        const Vec2 corners[4] = {{r.x + q.skew, r.y},
                                 {r.Right() + q.skew, r.y},
                                 {r.x, r.Bottom()},
                                 {r.Right(), r.Bottom()}};
        const Vec2 uvs[4] = {{q.uv.x, q.uv.y},
                             {q.uv.Right(), q.uv.y},
                             {q.uv.x, q.uv.Bottom()},
                             {q.uv.Right(), q.uv.Bottom()}};
        for (int i = 0; i < VERTICES_PER_QUAD; ++i) {
            QuadVertex v{};
            Vec2 screen = def.transform.Apply(corners[i]);
            v.x = screen.x;
            v.y = screen.y;
            v.u = uvs[i].x;
            v.v = uvs[i].y;
            Store(v.color, q.color.WithAlpha(q.color.a * def.opacity));
            v.kind[0] = static_cast<float>(ShapeKind::None);
            v.kind[1] = static_cast<float>(SampleKind::Mask);
            vertices.push_back(v);
        }
        ++ranges.back().quadCount;
    }
}

}  // namespace engine
