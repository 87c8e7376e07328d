// What a frame must draw again: nothing when it repeats the last one, the area of the draws
// that changed, or the whole screen when the frame's make-up changed.
#include "engine/render/RedrawGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Feeds short runs of frames to a RedrawGate and checks what End() returns: whether anything needs
// drawing, whether that is the whole screen, and otherwise the area and its separate parts. A
// typical test records a frame and ends it to serve as the baseline, alters the Scene or the list
// of draws, records again and judges the second End(). The gate remembers the last frame between
// these calls, so the table cases start with a gate of their own. No renderer or context is
// created; texture and mesh ids are plain numbers.
constexpr Viewport BOX{0, 0, 540, 960};
const Color CLEAR{0.1f, 0.1f, 0.2f, 1};

RectDraw Panel(float x, float y, Color color = {1, 0, 0, 1}) {
    RectDraw def;
    def.rect = {x, y, 100, 50};
    def.color = color;
    return def;
}

GlyphQuad Glyph(float x) {
    GlyphQuad q;
    q.rect = {x, 300, 10, 20};
    q.uv = {0, 0, 0.1f, 0.1f};
    q.color = {1, 1, 1, 1};
    return q;
}

// A frame of two panels and a label; `change` may alter it before it is recorded.
struct Scene {
    RectDraw first = Panel(10, 10);
    RectDraw second = Panel(300, 600);
    // The two quads reach from x 200 to 222 and from y 300 to 320, with a gap of 2 between them,
    // clear of both panels.
    std::vector<GlyphQuad> glyphs{Glyph(200), Glyph(212)};
    std::optional<RectDraw> extra;
    Viewport box = BOX;

    // Sends the draws in a fixed order, so an altered draw keeps its place between frames. Stops
    // before End(), which the caller must call to get the result.
    void Record(RedrawGate& gate) const {
        gate.Begin(540, 960, box, CLEAR);
        gate.Add(first);
        gate.Add(second);
        GlyphDraw label;
        label.texture = {1, 1};
        label.quads = glyphs;
        gate.Add(label);
        if (extra)
            gate.Add(*extra);
    }
};

// Shared edges count as covered. A much larger outer passes too, so the tests pair this with a
// check on what the area must miss or how big it may be.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
           outer.Bottom() >= inner.Bottom();
}

TEST(RedrawGate, TheFirstFrameIsDrawnWholeAndARepeatIsNotDrawn) {
    RedrawGate gate;
    Scene scene;
    scene.Record(gate);
    Redraw first = gate.End();
    EXPECT_TRUE(first.needed);
    EXPECT_TRUE(first.whole);
    scene.Record(gate);
    EXPECT_FALSE(gate.End().needed);
    // A third pass catches a gate that loses its frame after answering that nothing is needed.
    scene.Record(gate);
    EXPECT_FALSE(gate.End().needed) << "the repeat is still compared with the frame drawn";
}

TEST(RedrawGate, ChangedDrawsRedrawTheAreaTheyCoverBeforeAndAfter) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
        // Old and new places together: the moved panel goes from x 10..110 to 60..160, so the area
        // must span 10..160, a width of 150.
        Rect mustCover;
        // An unchanged panel, or for the clipped case a piece of the changed panel that its clip
        // keeps off the screen.
        Rect mustMiss;
    };
    const std::vector<Case> cases = {
        {"colour",
         [](Scene& s) {
             s.first.color = {0, 1, 0, 1};
         },
         {10, 10, 100, 50},
         {300, 600, 100, 50}},
        {"moved", [](Scene& s) { s.first.rect.x = 60; }, {10, 10, 150, 50}, {300, 600, 100, 50}},
        {"scaled",
         [](Scene& s) {
             // Growing by 1.2 about its centre makes the 100 x 50 panel 120 x 60, from (290, 595)
             // to (410, 655), so the area has to follow the transform and not the bare rect.
             s.second.transform = Affine2::About({350, 625}, 0, {1.2f, 1.2f});
         },
         {290, 595, 120, 60},
         {10, 10, 100, 50}},
        {"glyph", [](Scene& s) { s.glyphs[1].uv.x = 0.5f; }, {200, 300, 22, 20}, {10, 10, 100, 50}},
        {"clipped",
         [](Scene& s) {
             // The colour changes over the full panel, but just 300..320 by 600..620 is visible,
             // so (330, 630) must stay out of the area.
             s.second.color = {0, 0, 1, 1};
         },
         {300, 600, 20, 20},
         {330, 630, 60, 10}},
    };
    for (const Case& c : cases) {
        RedrawGate gate;
        Scene scene;
        // The second panel shows only its corner, before and after.
        if (c.name == "clipped")
            scene.second.clip = Rect{300, 600, 20, 20};
        scene.Record(gate);
        // The result is dropped: this End() just makes the frame the baseline for the next one.
        gate.End();
        c.change(scene);
        scene.Record(gate);
        Redraw redraw = gate.End();
        EXPECT_TRUE(redraw.needed) << c.name;
        EXPECT_FALSE(redraw.whole) << c.name;
        EXPECT_TRUE(Covers(redraw.area, c.mustCover)) << c.name;
        // One side of zero is enough for no overlap; the rects may still share a row or a column
        // range.
        EXPECT_TRUE(Rect::Intersect(redraw.area, c.mustMiss).w == 0 ||
                    Rect::Intersect(redraw.area, c.mustMiss).h == 0)
            << c.name << ": an unchanged draw is left alone";
    }
}

// A change at the top and one at the bottom are two small parts, not the screen between them;
// changes that touch are one part.
TEST(RedrawGate, ChangesFarApartAreSeparatePartsAndNeighboursOne) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
        size_t parts;
    };
    const std::vector<Case> cases = {
        {"far apart",
         [](Scene& s) {
             // The panels cover 10,000 square units together, while one rect around both would be
             // 390 x 640, or 249,600.
             s.first.color = {0, 1, 0, 1};
             s.second.color = {0, 0, 1, 1};
         },
         2},
        {"one",
         [](Scene& s) {
             s.second.color = {0, 0, 1, 1};
         },
         1},
        {"touching",
         [](Scene& s) {
             // Both quads sit in the same GlyphDraw, 2 units apart, and must come back as a single
             // part.
             s.glyphs[0].uv.x = 0.5f;
             s.glyphs[1].uv.x = 0.5f;
         },
         1},
    };
    for (const Case& c : cases) {
        RedrawGate gate;
        Scene scene;
        scene.Record(gate);
        gate.End();
        c.change(scene);
        scene.Record(gate);
        Redraw redraw = gate.End();
        ASSERT_EQ(redraw.parts.size(), c.parts) << c.name;
        float drawn = 0;
        for (const Rect& part : redraw.parts) {
            EXPECT_TRUE(Covers(redraw.area, part)) << c.name;
            drawn += part.w * part.h;
        }
        // The limit is 540 x 960 / 20 = 25,920: room for some padding around two panels, but far
        // too little for a rect that spans them.
        EXPECT_LT(drawn, UI_WIDTH * UI_HEIGHT / 20) << c.name << ": only what changed is drawn";
    }
}

TEST(RedrawGate, ADifferentMakeUpOrAnInvalidationDrawsTheWholeFrame) {
    struct Case {
        std::string name;
        std::function<void(Scene&, RedrawGate&)> change;
    };
    const std::vector<Case> cases = {
        {"letterbox",
         [](Scene& s, RedrawGate&) {
             // The draws stay as they were; a new viewport alone moves where they all land, so no
             // smaller area would do.
             s.box = {0, 10, 540, 940};
         }},
        {"invalidated", [](Scene&, RedrawGate& gate) { gate.Invalidate(); }},
    };
    for (const Case& c : cases) {
        RedrawGate gate;
        Scene scene;
        scene.Record(gate);
        gate.End();
        // Runs between End() and the next Begin(), so an Invalidate() has to outlast the start of
        // the new frame.
        c.change(scene, gate);
        scene.Record(gate);
        Redraw redraw = gate.End();
        EXPECT_TRUE(redraw.needed && redraw.whole) << c.name;
    }
}

// A draw that comes or goes (a flying note, a label that hides) changes only where it lies, and
// the draws after it are still matched with their places in the frame before.
TEST(RedrawGate, ADrawThatComesOrGoesRedrawsOnlyItsArea) {
    const std::vector<RectDraw> steady = {Panel(10, 10), Panel(300, 600), Panel(10, 800),
                                          Panel(400, 100)};
    // Lies at 200..300 by 400..450, touching none of the steady panels, so an area that reaches
    // one of them is too large.
    const RectDraw note = Panel(200, 400, {0, 1, 0, 1});
    struct Case {
        std::string name;
        std::vector<RectDraw> before;
        std::vector<RectDraw> after;
        std::vector<Rect> mustCover;
    };
    // Inserts into a copy, so steady stays usable for the other cases. The index may run from 0 to
    // 4, where 4 appends; at 0 the four steady draws all move one place along.
    auto with = [&](size_t at, const RectDraw& draw) {
        std::vector<RectDraw> draws = steady;
        draws.insert(draws.begin() + static_cast<std::ptrdiff_t>(at), draw);
        return draws;
    };
    // With the note put in at 2, index 0 is still the first panel. Its move from x 10 to 20 makes
    // the rect to cover 110 wide.
    std::vector<RectDraw> movedAndAdded = with(2, note);
    movedAndAdded[0].rect.x = 20;
    const std::vector<Case> cases = {
        {"added last", steady, with(4, note), {note.rect}},
        {"added first", steady, with(0, note), {note.rect}},
        {"added between", steady, with(2, note), {note.rect}},
        {"removed", with(1, note), steady, {note.rect}},
        {"added beside a change", steady, movedAndAdded, {note.rect, {10, 10, 110, 50}}},
    };
    for (const Case& c : cases) {
        RedrawGate gate;
        for (const std::vector<RectDraw>* frame : {&c.before, &c.after}) {
            gate.Begin(540, 960, BOX, CLEAR);
            for (const RectDraw& draw : *frame)
                gate.Add(draw);
            // Leaves the second frame open, so that its End() is called below, where the result is
            // kept.
            if (frame == &c.after)
                break;
            gate.End();
        }
        Redraw redraw = gate.End();
        ASSERT_TRUE(redraw.needed) << c.name;
        EXPECT_FALSE(redraw.whole) << c.name;
        for (const Rect& r : c.mustCover)
            EXPECT_TRUE(Covers(redraw.area, r)) << c.name;
        for (const RectDraw& still : steady) {
            // In this case the panel at y 10 has moved and is rightly inside the area; no other
            // steady panel has that y.
            if (c.name == "added beside a change" && still.rect.y == 10)
                continue;
            const Rect overlap = Rect::Intersect(redraw.area, still.rect);
            EXPECT_TRUE(overlap.w <= 0 || overlap.h <= 0)
                << c.name << ": the draw at " << still.rect.x << "," << still.rect.y
                << " is left alone";
        }
    }
}

TEST(RedrawGate, AStillMeshIsNotDrawnAgainAndAMovingOneDrawsTheWholeFrame) {
    RedrawGate gate;
    std::vector<Redraw> frames;
    for (float x : {0.0f, 0.0f, 1.0f}) {
        Mat4 model;
        // This entry is all that differs between frames: the second repeats the first, and the
        // third moves the mesh while the panel stays put.
        model.m[3][0] = x;
        gate.Begin(540, 960, BOX, CLEAR);
        gate.AddMesh({1, 1}, model, {1, 1, 1, 1}, Mat4{}, {0, -1, 0});
        gate.Add(Panel(10, 10));
        frames.push_back(gate.End());
    }
    EXPECT_FALSE(frames[1].needed);
    EXPECT_TRUE(frames[2].needed && frames[2].whole);
}

}  // namespace
}  // namespace engine
