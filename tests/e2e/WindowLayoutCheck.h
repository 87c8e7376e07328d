// A screen laid out for a window of a given size (320 x 240, 3000 x 2000, the portrait phone):
// every label shown is at least 12 pixels high as drawn, inside the window and clear of every
// other label, and no figure is cut short.
#pragma once

#include "tests/game/ui/ShellFixture.h"

#include "engine/core/Engine.h"
#include "engine/platform/Letterbox.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace shell_test {

class WindowLayoutCheck : public ShellFixture,
                          public testing::WithParamInterface<engine::PixelSize> {
  public:
    static constexpr float SMALLEST_PIXELS = 12;
    // Labels may touch; they may not share more than a sliver.
    static constexpr float OVERLAP_SLACK = 0.5f;

    struct Drawn {
        std::string name;
        std::string text;
        engine::Rect bounds;
        float pixels;
        // A figure (runs, balls, an average) cut short with an ellipsis.
        bool cutFigure;
        bool cut;
    };

    static std::string WindowName(const testing::TestParamInfo<engine::PixelSize>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    }

  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(engine::UiSystem::Instance().HasFonts());
        driver = std::make_unique<engine::test::UiDriver>();
        const engine::Letterbox box(GetParam());
        engine::UiSystem::Instance().SetWindow(box.WindowWidth(), box.PortraitLeft());
        engine::UiSystem::Instance().SetPixelsPerUnit(box.Scale());
        scale = box.Scale();
        window = {0, 0, box.WindowWidth(), engine::UI_HEIGHT};
    }
    void TearDown() override {
        driver.reset();
        engine::UiSystem::Instance().SetWindow(engine::UI_WIDTH, 0);
        engine::UiSystem::Instance().SetPixelsPerUnit(1);
        ShellFixture::TearDown();
    }

    bool Small() const { return GetParam().width == 320; }

    static bool IsFigure(const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789./*") == std::string::npos;
    }

    static bool Under(const engine::GameObject& object, const engine::GameObject* ancestor) {
        for (const engine::GameObject* o = &object; o; o = o->parent()) {
            if (o == ancestor)
                return true;
        }
        return !ancestor;
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name();
        for (const engine::GameObject* o = object.parent(); o && o->parent(); o = o->parent())
            path = o->name() + "/" + path;
        return path;
    }

    // Where the label's lines show, in the frame's logical space: within the masks above it.
    // And how much larger than its own units it is drawn there.
    static engine::Rect LinesOf(const engine::Text& text, const engine::TextLayoutResult& layout) {
        const engine::RectGeometry g = text.GetComponent<engine::RectTransform>()->Geometry();
        const engine::Rect lines =
            engine::Rect{g.rect.x + layout.bounds.x, g.rect.y + layout.bounds.y, layout.bounds.w,
                         layout.bounds.h}
                .Transformed(g.world);
        const engine::WidgetState state = engine::CanvasWalker::StateOf(*text.gameObject());
        return state.clip ? engine::Rect::Intersect(lines, *state.clip) : lines;
    }
    static float DrawnScale(const engine::Text& text) {
        const engine::Affine2 world = text.GetComponent<engine::RectTransform>()->Geometry().world;
        return std::hypot(world.c, world.d);
    }

    // The labels shown under `root` (anywhere when none).
    std::vector<Drawn> Labels(const engine::GameObject* root = nullptr) {
        driver->Step();
        std::vector<Drawn> drawn;
        for (engine::Text* text : engine::Engine::FindObjectsOfType<engine::Text>()) {
            if (text->PlainText().empty() || !driver->IsVisible(*text->gameObject()) ||
                !Under(*text->gameObject(), root))
                continue;
            const auto layout = text->Layout();
            if (!layout || layout->shownText.empty())
                continue;
            drawn.push_back({PathOf(*text->gameObject()), layout->shownText,
                             LinesOf(*text, *layout), layout->fontSize * scale * DrawnScale(*text),
                             layout->truncated && IsFigure(text->PlainText()), layout->truncated});
        }
        return drawn;
    }

    // Every fault of what is shown now under `root`, one line each; `whole` words only when
    // no label may be cut short at all, and at least `fewest` labels.
    std::string Faults(const engine::GameObject* root = nullptr, bool whole = false,
                       size_t fewest = 4) {
        const std::vector<Drawn> drawn = Labels(root);
        std::ostringstream out;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            const engine::Rect& b = d.bounds;
            if (d.cutFigure || (whole && d.cut))
                out << d.name << " \"" << d.text << "\" is cut short\n";
            if (d.pixels < SMALLEST_PIXELS - 0.01f)
                out << d.name << " \"" << d.text << "\" is " << d.pixels << " px high\n";
            if (b.x < window.x - OVERLAP_SLACK || b.y < window.y - OVERLAP_SLACK ||
                b.Right() > window.Right() + OVERLAP_SLACK ||
                b.Bottom() > window.Bottom() + OVERLAP_SLACK)
                out << d.name << " \"" << d.text << "\" leaves the window: " << b.x << "," << b.y
                    << " " << b.w << "x" << b.h << "\n";
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const engine::Rect overlap = engine::Rect::Intersect(b, drawn[j].bounds);
                if (overlap.w > OVERLAP_SLACK && overlap.h > OVERLAP_SLACK)
                    out << d.name << " \"" << d.text << "\" overlaps " << drawn[j].name << " \""
                        << drawn[j].text << "\"\n";
            }
        }
        if (drawn.size() < fewest)
            out << "only " << drawn.size() << " labels are shown\n";
        return out.str();
    }

    std::unique_ptr<engine::test::UiDriver> driver;
    float scale = 1;
    engine::Rect window;
};

}  // namespace shell_test
