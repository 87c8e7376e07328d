#include "engine/render/RedrawGate.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Soft edges reach past a shape's rectangle by a pixel or two.
constexpr float EDGE_UNITS = 3.0f;
constexpr float EDGE_PIXELS = 3.0f;

// Grows by the margin on all four sides, hence twice the margin in width and height.
Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// A rectangle without area counts as nothing, so a default Rect can start a running union without
// pulling it towards the origin.
Rect Union(const Rect& p, const Rect& q) {
    if (p.w <= 0 || p.h <= 0)
        return q;
    if (q.w <= 0 || q.h <= 0)
        return p;
    float left = std::min(p.x, q.x), top = std::min(p.y, q.y);
    return {left, top, std::max(p.Right(), q.Right()) - left,
            std::max(p.Bottom(), q.Bottom()) - top};
}

// Square units that two parts may waste by being drawn as one.
constexpr float JOIN_SLACK = 32 * 32;

}  // namespace

void RedrawGate::Begin(int drawableWidth, int drawableHeight, Viewport letterbox, Color clear,
                       float uiWidth) {
    screen = {0, 0, uiWidth, UI_HEIGHT};
    current.words.clear();
    current.items.clear();
    current.header.clear();
    for (int v :
         {drawableWidth, drawableHeight, letterbox.x, letterbox.y, letterbox.w, letterbox.h}) {
        current.header.push_back(static_cast<uint32_t>(v));
    }
    for (float v : {clear.r, clear.g, clear.b, clear.a})
        current.header.push_back(std::bit_cast<uint32_t>(v));
    float pixelsPerUnit = std::max(letterbox.w / uiWidth, 1e-3f);
    edgeMargin = std::max(EDGE_UNITS, EDGE_PIXELS / pixelsPerUnit);
}

void RedrawGate::Open(Tag tag, const Rect& bounds, const std::optional<Rect>& clip) {
    Rect area = Grown(bounds, edgeMargin);
    // A draw clipped away entirely gets an area of zero size, so changes to it ask for no redraw.
    if (clip)
        area = Rect::Intersect(area, Grown(*clip, edgeMargin));
    // The item must be pushed before its first word, as the word count at this moment is where its
    // range begins. The tag then keeps two kinds of draw with equal numbers apart.
    current.items.push_back({current.words.size(), area});
    Put(static_cast<uint32_t>(tag));
}

// Any field that affects the picture has to be put here; a change in one left out would go
// unnoticed and the old picture would stay. The same holds for the other adds.
void RedrawGate::Add(const RectDraw& def) {
    Open(Tag::Rect, def.rect.Transformed(def.transform), def.clip);
    Put(def.rect);
    Put(def.color);
    // The flag tells an unset bottom colour from one set to the default Color, which would
    // otherwise give the same words.
    Put(static_cast<uint32_t>(def.bottomColor.has_value()));
    Put(def.bottomColor.value_or(Color{}));
    Put(def.cornerRadius);
    Put(def.outlineWidth);
    Put(def.outlineColor);
    Put(def.transform);
    Put(def.clip);
}

void RedrawGate::Add(const EllipseDraw& def) {
    Open(Tag::Ellipse, def.rect.Transformed(def.transform), def.clip);
    Put(def.rect);
    Put(def.color);
    Put(def.outlineWidth);
    Put(def.outlineColor);
    Put(def.transform);
    Put(def.clip);
}

void RedrawGate::Add(const TextureDraw& def) {
    Open(Tag::Texture, def.rect.Transformed(def.transform), def.clip);
    Put(def.texture);
    Put(def.rect);
    Put(def.uv);
    Put(def.tint);
    Put(def.cornerRadius);
    Put(def.transform);
    Put(def.clip);
}

void RedrawGate::Add(const GlyphDraw& def) {
    Rect local;
    for (const GlyphQuad& q : def.quads) {
        // The slant widens the box towards the side it leans to. A glyph at x 10, 20 wide, covers
        // 10 to 34 with skew 4, and 6 to 30 with skew -4.
        Rect slanted{q.rect.x + std::min(0.0f, q.skew), q.rect.y, q.rect.w + std::abs(q.skew),
                     q.rect.h};
        local = Union(local, slanted);
    }
    Open(Tag::Glyphs, local.Transformed(def.transform), def.clip);
    Put(def.texture);
    Put(def.opacity);
    Put(def.transform);
    Put(def.clip);
    Put(static_cast<uint32_t>(def.quads.size()));
    // The quads' numbers are copied, so the next frame's comparison does not depend on the
    // caller's span still being alive.
    for (const GlyphQuad& q : def.quads) {
        Put(q.rect);
        Put(q.uv);
        Put(q.color);
        Put(q.skew);
    }
}

// The 3D scene fills the screen, so any change to it draws everything again.
void RedrawGate::AddMesh(MeshId mesh, const Mat4& model, Color color, const Mat4& viewProjection,
                         Vec3 lightDir, const MeshTexture& texture) {
    Open(Tag::Mesh, screen, std::nullopt);
    Put(mesh.index);
    Put(mesh.generation);
    for (const Mat4* m : {&model, &viewProjection}) {
        for (const auto& column : m->m) {
            for (float v : column)
                Put(v);
        }
    }
    Put(color);
    for (float v : {lightDir.x, lightDir.y, lightDir.z})
        Put(v);
    // A flipbook that steps its offset changes the picture though nothing moved.
    Put(texture.texture);
    for (float v : {texture.offset.x, texture.offset.y, texture.scale.x, texture.scale.y})
        Put(v);
}

bool RedrawGate::SameItem(size_t now, size_t before) const {
    auto range = [](const Frame& frame, size_t i) {
        size_t begin = frame.items[i].begin;
        size_t end = i + 1 < frame.items.size() ? frame.items[i + 1].begin : frame.words.size();
        return std::pair{frame.words.data() + begin, frame.words.data() + end};
    };
    auto [p, pEnd] = range(current, now);
    auto [q, qEnd] = range(shown, before);
    return std::equal(p, pEnd, q, qEnd);
}

// How many draws to pass over in each frame from `now` and `before` to where they agree again.
// With as many draws left in both, the two at the same place differ; else some draws came or
// went (a note that flies in, a label that hides), and the nearest draw both frames share is
// looked for close by.
std::pair<size_t, size_t> RedrawGate::Resync(size_t now, size_t before) const {
    const size_t leftNow = current.items.size() - now;
    const size_t leftBefore = shown.items.size() - before;
    if (leftNow == 0 || leftBefore == 0)
        return {leftNow, leftBefore};
    if (leftNow != leftBefore) {
        for (size_t d = 1; d <= RESYNC_REACH; ++d) {
            if (d < leftNow && SameItem(now + d, before))
                return {d, 0};
            if (d < leftBefore && SameItem(now, before + d))
                return {0, d};
        }
    }
    return {1, 1};
}

// Walks both frames in step. A pixel that no unmatched draw covers is drawn by the same draws
// in the same order in both, so it is left as it is.
void RedrawGate::Compare(Redraw& redraw) {
    size_t now = 0, before = 0;
    while (now < current.items.size() || before < shown.items.size()) {
        if (now < current.items.size() && before < shown.items.size() && SameItem(now, before)) {
            ++now;
            ++before;
            continue;
        }
        auto [passNow, passBefore] = Resync(now, before);
        Rect changed;
        for (size_t end = now + passNow; now < end; ++now)
            changed = Union(changed, current.items[now].bounds);
        for (size_t end = before + passBefore; before < end; ++before)
            changed = Union(changed, shown.items[before].bounds);
        redraw.area = Union(redraw.area, changed);
        AddPart(parts, Rect::Intersect(changed, screen));
    }
}

Redraw RedrawGate::End() {
    Redraw redraw;
    parts.clear();
    if (invalid || current.header != shown.header) {
        redraw = {true, true, screen, {}};
    } else {
        Compare(redraw);
        redraw.area = Rect::Intersect(redraw.area, screen);
        redraw.needed = redraw.area.w > 0 && redraw.area.h > 0;
        redraw.whole = redraw.needed && redraw.area == screen;
    }
    if (redraw.whole || parts.size() > MOST_PARTS)
        parts.assign(1, redraw.area);
    redraw.parts = parts;
    if (redraw.needed) {
        invalid = false;
        std::swap(shown, current);
    }
    return redraw;
}

std::span<const Rect> RedrawGate::Covered() {
    covered.clear();
    Rect all;
    for (const Item& item : shown.items) {
        const Rect area = Rect::Intersect(item.bounds, screen);
        all = Union(all, area);
        AddPart(covered, area);
    }
    if (covered.size() > MOST_COVERS)
        covered.assign(1, all);
    return covered;
}

// A part joins another it touches, or one so near that the pixels between them cost less than
// another pass; what it grew into may then reach a third.
void RedrawGate::AddPart(std::vector<Rect>& parts, Rect area) {
    if (area.w <= 0 || area.h <= 0)
        return;
    auto size = [](const Rect& r) { return r.w * r.h; };
    for (size_t i = 0; i < parts.size();) {
        Rect joined = Union(parts[i], area);
        if (size(joined) <= size(parts[i]) + size(area) + JOIN_SLACK) {
            area = joined;
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    parts.push_back(area);
}

void RedrawGate::Put(float value) {
    // Comparing bits makes the test exact: the smallest change counts, and a NaN equals itself
    // instead of forcing a redraw each frame.
    current.words.push_back(std::bit_cast<uint32_t>(value));
}

void RedrawGate::Put(uint32_t value) {
    current.words.push_back(value);
}

void RedrawGate::Put(Color c) {
    for (float v : {c.r, c.g, c.b, c.a})
        Put(v);
}

void RedrawGate::Put(const Rect& r) {
    for (float v : {r.x, r.y, r.w, r.h})
        Put(v);
}

void RedrawGate::Put(const Affine2& t) {
    for (float v : {t.a, t.b, t.c, t.d, t.tx, t.ty})
        Put(v);
}

void RedrawGate::Put(const std::optional<Rect>& clip) {
    // Keeps no clip apart from a clip of zero size, which would otherwise record the same four
    // zeros.
    Put(static_cast<uint32_t>(clip.has_value()));
    Put(clip.value_or(Rect{}));
}

void RedrawGate::Put(TextureId texture) {
    Put(texture.index);
    Put(texture.generation);
}

}  // namespace engine
