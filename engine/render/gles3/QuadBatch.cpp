// Turns 2D draws into one vertex stream of quads, split into ranges by program, texture and
// scissor, and finds what opaque quads hide so that it is neither kept nor shaded.
#include "engine/render/gles3/QuadBatch.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// Soft edges spread over about a pixel either side of the shape's outline.
constexpr float EDGE_PIXELS = 1.5f;

// Copies r, g, b, a in the order of the shader's vec4 attributes; `out` must have room for four
// floats.
void Store(float* out, Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// Edges may coincide, so a rectangle counts as inside one equal to it.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// A rectangle that merely touches a screen edge is off it, and so is an empty one. The height is
// the fixed UI_HEIGHT; the width is passed in because it can vary.
bool OnScreen(const Rect& r, float screenWidth) {
    return r.w > 0 && r.h > 0 && r.x < screenWidth && r.Right() > 0 && r.y < UI_HEIGHT &&
           r.Bottom() > 0;
}

// Later positions are nearer; every depth stays strictly inside the clip volume.
float DepthAt(float position, int count) {
    // With a count of 3, positions 0, 1 and 2 give 0.5, 0 and -0.5, and a cover at position -0.5
    // gives 0.75. The one added to the count keeps both ends off -1 and 1, and the division valid
    // when there are no quads.
    return 1.0f - 2.0f * (position + 1.0f) / (static_cast<float>(count) + 1.0f);
}

}  // namespace

// Empties the lists but keeps the scale and the screen width, which hold until they are set again.
// The vectors keep their capacity, so a later frame of similar size need not allocate.
void QuadBatch::Clear() {
    vertices.clear();
    ranges.clear();
    bounds.clear();
    pending.clear();
    covers.clear();
    hiddenCount = 0;
}

// Must run before the quad's vertices are pushed, since a new range takes the current quad count
// as its first quad. The caller then raises quadCount itself. Only the last range is compared,
// which keeps the draw order: textures A, B, A make three ranges, not two.
void QuadBatch::Open(QuadProgram program, uint32_t texture,
                     const std::optional<ScissorBox>& scissor) {
    if (!ranges.empty()) {
        const QuadRange& last = ranges.back();
        if (last.program == program && last.texture == texture && last.scissor == scissor) {
            return;
        }
    }
    ranges.push_back({texture, scissor, program, QuadCount(), 0});
}

void QuadBatch::AddRect(const RectDraw& def, const std::optional<ScissorBox>& scissor) {
    Shape s = BaseShape(def.rect, def.transform, def.color);
    s.bottom = def.bottomColor.value_or(def.color);
    s.outline = def.outlineColor;
    s.radius = def.cornerRadius;
    s.outlineWidth = def.outlineWidth;
    // Rectangles and ellipses both pass texture 0 and sample nothing, so neighbours under the same
    // scissor share one range.
    AddShape(s, 0, scissor);
}

void QuadBatch::AddEllipse(const EllipseDraw& def, const std::optional<ScissorBox>& scissor) {
    Shape s = BaseShape(def.rect, def.transform, def.color);
    s.outline = def.outlineColor;
    s.outlineWidth = def.outlineWidth;
    s.shape = ShapeKind::Ellipse;
    AddShape(s, 0, scissor);
}

// The shape stays a rounded rectangle, so pictures get the same corners and soft edge as plain
// ones. The sample kind selects the textured program and also keeps the quad from becoming a
// cover, as its texels may let things through.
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
    // MakeVertex divides by the width and height, so an empty rectangle has to stop here.
    if (s.rect.w <= 0 || s.rect.h <= 0) {
        return;
    }
    // How many local units make the soft edge along each local axis once transformed.
    float axisX = std::max(Vec2{s.transform.a, s.transform.b}.Length() * pixelsPerUnit, 1e-3f);
    // The length of each transformed axis is its scale in pixels. The floor keeps the division
    // below finite when a transform squashes an axis flat.
    float axisY = std::max(Vec2{s.transform.c, s.transform.d}.Length() * pixelsPerUnit, 1e-3f);
    // At scale 2 and 1.5 pixels per unit an axis has 3 pixels a unit, so the quad grows by 0.5
    // units on each side. The second term caps the growth of a nearly flat axis: a width of 10
    // grows by at most 11.5 units, not by thousands.
    Vec2 expand{std::min(EDGE_PIXELS / axisX, s.rect.w + EDGE_PIXELS),
                std::min(EDGE_PIXELS / axisY, s.rect.h + EDGE_PIXELS)};
    Open(s.sample == SampleKind::None ? QuadProgram::Plain : QuadProgram::Textured, texture,
         scissor);
    const Rect& r = s.rect;
    // The corners lie outside the rectangle, so the fragment shader has pixels on which to fade
    // the edge out.
    vertices.push_back(MakeVertex(s, {r.x - expand.x, r.y - expand.y}));
    vertices.push_back(MakeVertex(s, {r.Right() + expand.x, r.y - expand.y}));
    vertices.push_back(MakeVertex(s, {r.x - expand.x, r.Bottom() + expand.y}));
    vertices.push_back(MakeVertex(s, {r.Right() + expand.x, r.Bottom() + expand.y}));
    ++ranges.back().quadCount;
    // Bounds run parallel to the quads, one entry each. This and AddCovers come after the four
    // vertices are in, as both refer to the newest quad.
    AddQuadBounds(vertices.size() - VERTICES_PER_QUAD);
    AddCovers(s, scissor);
}

// Works from the transformed and grown vertices, so rotation and the soft edge are included. For a
// rotated quad the box is larger than the shape, which can only make it harder to hide, never hide
// it wrongly.
void QuadBatch::AddQuadBounds(size_t firstVertex) {
    const QuadVertex& first = vertices[firstVertex];
    float left = first.x, top = first.y, right = first.x, bottom = first.y;
    for (size_t i = firstVertex; i < firstVertex + VERTICES_PER_QUAD; ++i) {
        left = std::min(left, vertices[i].x);
        top = std::min(top, vertices[i].y);
        right = std::max(right, vertices[i].x);
        bottom = std::max(bottom, vertices[i].y);
    }
    bounds.push_back({left, top, right - left, bottom - top});
}

// Only an upright, unrotated rounded rectangle of solid fill qualifies: its cover is the cross
// of two bands that keeps clear of the corners, the outline and the soft edge.
void QuadBatch::AddCovers(const Shape& s, const std::optional<ScissorBox>& scissor) {
    const Affine2& t = s.transform;
    // Both ends of the gradient must be opaque, because the fill runs between them. The outline's
    // own alpha is not tested; the margin below keeps the cover clear of it instead.
    bool opaque = s.shape == ShapeKind::RoundedRect && s.sample == SampleKind::None &&
                  s.top.a >= 1 && s.bottom.a >= 1;
    if (!opaque || t.b != 0 || t.c != 0 || t.a <= 0 || t.d <= 0) {
        return;
    }
    const Rect& r = s.rect;
    float radius = std::clamp(s.radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    float outline = std::clamp(s.outlineWidth, 0.0f, std::min(r.w, r.h) * 0.5f);
    // The soft edge spans at most a pixel's worth along each axis; the margin keeps twice that.
    float margin = outline + 1.0f / (t.a * pixelsPerUnit) + 1.0f / (t.d * pixelsPerUnit);
    // For a 100 by 60 rectangle at scale 1 and 2 pixels per unit, with outline 3 and radius 10,
    // the margin is 3 + 0.5 + 0.5 = 4 and the corner 14. The bands are then 92 by 32 and 72 by 52.
    float corner = radius + margin;
    const Rect bands[2] = {{r.x + margin, r.y + corner, r.w - 2 * margin, r.h - 2 * corner},
                           {r.x + corner, r.y + margin, r.w - 2 * corner, r.h - 2 * margin}};
    // Without a radius the corner equals the margin and the two bands are the same, so one is
    // enough.
    for (int i = 0; i < (radius > 0 ? 2 : 1); ++i) {
        if (bands[i].w > 0 && bands[i].h > 0) {
            pending.push_back({bands[i].Transformed(t), scissor, QuadCount() - 1});
        }
    }
}

// Fractions are taken across the true rectangle, so a corner in the grown border falls below 0 or
// above 1: with width 10 and growth 1, fx is -0.1 and 1.1. The picture and gradient therefore stay
// fitted to the rectangle, not stretched over the larger quad. Depth stays zero until
// AssignDepths.
QuadVertex QuadBatch::MakeVertex(const Shape& s, Vec2 local) const {
    const Rect& r = s.rect;
    Vec2 screen = s.transform.Apply(local);
    Vec2 center = r.Center();
    float fx = (local.x - r.x) / r.w;
    float fy = (local.y - r.y) / r.h;
    // These limits match the ones in AddCovers; if they differed, a cover could reach into a
    // corner or an outline that is really drawn.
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
        // Opened only once a quad is known to have a size, so a run of empty glyphs leaves no
        // empty range. After the first glyph this call normally finds its range already open.
        Open(QuadProgram::Glyphs, texture, scissor);
        const Rect& r = q.rect;
        // Skew moves just the top corners, which leans the glyph, and it is applied before the
        // transform so that the lean turns with the text.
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
        AddQuadBounds(vertices.size() - VERTICES_PER_QUAD);
    }
}

// Quads must be dropped before depths are given, since a depth depends on the final count and
// index. Clearing the pending covers is what leaves the list of covers empty in the other case.
void QuadBatch::Finish(bool dropHidden) {
    if (!dropHidden) {
        pending.clear();
        AssignDepths();
        return;
    }
    // Covers of quads that are hidden themselves may be used here: whatever lies inside such a
    // cover is also inside what hides it, or off the screen with it.
    std::vector<bool> hidden = HiddenQuads();
    hiddenCount = static_cast<int>(std::count(hidden.begin(), hidden.end(), true));
    if (hiddenCount > 0) {
        Compact(hidden);
    }
    AssignDepths();
}

// A quad is hidden when a cover drawn after it holds all of it; a cover under a scissor is
// left out here, as its clip is in pixels.
std::vector<bool> QuadBatch::HiddenQuads() const {
    std::vector<bool> hidden(static_cast<size_t>(QuadCount()), false);
    for (int q = 0; q < QuadCount(); ++q) {
        const Rect& b = bounds[static_cast<size_t>(q)];
        bool covered = !OnScreen(b, screenWidth);
        // Covers were added in quad order, so the walk from the newest can stop at the first one
        // that is not later than q. The strict comparison also keeps a quad from being hidden by
        // its own cover.
        for (auto c = pending.rbegin(); !covered && c != pending.rend() && c->quad > q; ++c) {
            // One cover must hold the whole quad; a quad hidden only by two covers together is
            // kept.
            covered = !c->scissor && Inside(b, c->area);
        }
        hidden[static_cast<size_t>(q)] = covered;
    }
    return hidden;
}

// The kept quads go in again in their order, so ranges join where a hidden quad split them.
void QuadBatch::Compact(const std::vector<bool>& hidden) {
    std::vector<QuadVertex> oldVertices = std::move(vertices);
    std::vector<QuadRange> oldRanges = std::move(ranges);
    std::vector<Rect> oldBounds = std::move(bounds);
    // A moved-from vector has no promised contents, so each is cleared before it is filled again.
    vertices.clear();
    ranges.clear();
    bounds.clear();
    // Maps old quad indices to new ones, with -1 for dropped quads. If the middle of three is
    // hidden the map is 0, -1, 1.
    std::vector<int> moved(hidden.size(), -1);
    for (const QuadRange& range : oldRanges) {
        for (int q = range.firstQuad; q < range.firstQuad + range.quadCount; ++q) {
            auto index = static_cast<size_t>(q);
            if (hidden[index]) {
                continue;
            }
            // The range is opened before the count is read and the vertices go in, in the same
            // order as when the quad was first added.
            Open(range.program, range.texture, range.scissor);
            moved[index] = QuadCount();
            auto first =
                oldVertices.begin() + static_cast<std::ptrdiff_t>(index * VERTICES_PER_QUAD);
            vertices.insert(vertices.end(), first, first + VERTICES_PER_QUAD);
            bounds.push_back(oldBounds[index]);
            ++ranges.back().quadCount;
        }
    }
    // Covers hold quad indices, so they follow their quads to the new places, and those of dropped
    // quads go.
    std::erase_if(pending, [&](Cover& c) {
        c.quad = moved[static_cast<size_t>(c.quad)];
        return c.quad < 0;
    });
}

void QuadBatch::AssignDepths() {
    int count = QuadCount();
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The integer division gives the four vertices of a quad one depth, so it lies flat.
        vertices[i].depth = DepthAt(static_cast<float>(i / VERTICES_PER_QUAD), count);
    }
    covers.clear();
    for (const Cover& c : pending) {
        // Half a step back puts a cover just behind its own quad. Of three quads the last has
        // depth -0.5 and its cover -0.25, still nearer than the middle quad at 0.
        covers.push_back({c.area, c.scissor, DepthAt(static_cast<float>(c.quad) - 0.5f, count)});
    }
}

}  // namespace engine
