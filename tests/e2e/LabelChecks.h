// What a screen's labels must be for a reader of a small window: high enough as drawn, inside
// the window, clear of each other, and never a sentence of ours cut short with an ellipsis.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/test/UiDriver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {

struct ShownLabel {
    std::string path;
    std::string text;
    engine::TextLayoutResult layout;
    // The laid-out lines, in UI space.
    engine::Rect ink;
};

inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* parent = object.parent(); parent; parent = parent->parent())
        path = parent->name() + "/" + path;
    return path;
}

inline bool IsWithin(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

// Every label that shows some text now, under `root` when one is given.
inline std::vector<ShownLabel> ShownLabels(engine::test::UiDriver& driver,
                                           const engine::GameObject* root = nullptr) {
    std::vector<ShownLabel> shown;
    for (engine::Text* text : engine::Engine::FindObjectsOfType<engine::Text>()) {
        engine::GameObject& object = *text->gameObject();
        if (!text->enabled() || text->PlainText().empty() || !driver.IsVisible(object))
            continue;
        if (root && !IsWithin(object, root))
            continue;
        if (engine::CanvasWalker::StateOf(object).alpha <= 0)
            continue;
        auto layout = text->Layout();
        if (!layout || layout->shownText.empty())
            continue;
        const engine::RectGeometry geometry = engine::CanvasWalker::StateOf(object).geometry;
        const engine::Rect ink =
            engine::Rect{geometry.rect.x + layout->bounds.x, geometry.rect.y + layout->bounds.y,
                         layout->bounds.w, layout->bounds.h}
                .Transformed(geometry.world);
        shown.push_back({PathOf(object), text->PlainText(), *layout, ink});
    }
    return shown;
}

// Words enough to be a sentence of the game's, not a name that may shorten.
inline bool IsSentence(const std::string& text) {
    return std::count(text.begin(), text.end(), ' ') >= 2;
}

// The sentences of every label built, shown now or not, that their boxes cut short.
inline std::vector<std::string> CutSentences() {
    std::vector<std::string> cut;
    for (engine::Text* text : engine::Engine::FindObjectsOfType<engine::Text>(true)) {
        const std::string plain = text->PlainText();
        auto layout = text->Layout();
        if (layout && layout->truncated && IsSentence(plain))
            cut.push_back(PathOf(*text->gameObject()) + " \"" + plain + "\" is cut short as \"" +
                          layout->shownText + "\"");
    }
    return cut;
}

// The faults of the labels under `root` (or of every label) at `scale` window pixels per unit.
inline std::vector<std::string> LabelFaults(engine::test::UiDriver& driver, float scale,
                                            float smallestPixels,
                                            const engine::GameObject* root = nullptr) {
    std::vector<std::string> faults;
    const std::vector<ShownLabel> labels = ShownLabels(driver, root);
    constexpr float SLACK = 0.5f;
    for (const ShownLabel& label : labels) {
        const std::string name = label.path + " \"" + label.text + "\"";
        if (label.layout.fontSize * scale < smallestPixels - 0.01f)
            faults.push_back(name + " is drawn " + std::to_string(label.layout.fontSize * scale) +
                             " px high");
        if (label.layout.truncated && IsSentence(label.text))
            faults.push_back(name + " is cut short as \"" + label.layout.shownText + "\"");
        const engine::Rect& r = label.ink;
        if (r.x < -SLACK || r.y < -SLACK || r.Right() > engine::UI_WIDTH + SLACK ||
            r.Bottom() > engine::UI_HEIGHT + SLACK)
            faults.push_back(name + " runs out of the window");
    }
    if (!root)
        return faults;
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const engine::Rect overlap = engine::Rect::Intersect(labels[i].ink, labels[j].ink);
            if (overlap.w > SLACK && overlap.h > SLACK)
                faults.push_back(labels[i].path + " \"" + labels[i].text + "\" overlaps " +
                                 labels[j].path + " \"" + labels[j].text + "\"");
        }
    }
    return faults;
}

}  // namespace e2e
