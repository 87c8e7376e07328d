// The frame of a records overlay (its card, title line, second line, tabs, buttons and page
// area) placed for the window it is shown in. At the portrait's scale it stays as it was
// built; in a small landscape window the card fills the window, the lines and tabs stack above
// a wide page, the buttons sit beside the title, and every label grows to stay readable.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/WindowFit.h"

#include <vector>

// How a page's tables are to be drawn in the window.
struct RecordsFit {
    static constexpr float STEPS_GAP = 8;
    bool compact = false;
    float textSize = 16;
    float rowHeight = 34;
    engine::Vec2 pageSize{480, 600};
    // In a compact page, its bottom line is shared with the buttons: the rows stop above it and
    // the steps between the page's parts take this much of its left.
    float stepsWidth = 0;
    // Where a picture may draw: a compact page less its bottom line.
    engine::Vec2 PicturesSize() const {
        return {pageSize.x, compact ? pageSize.y - rowHeight - STEPS_GAP : pageSize.y};
    }
    bool operator==(const RecordsFit&) const = default;
};

class RecordsChrome {
  public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> subtitle;
    engine::Ref<engine::GameObject> page;
    std::vector<engine::Ref<engine::GameObject>> tabs;
    // From the right edge inwards.
    std::vector<engine::Ref<engine::GameObject>> buttons;
    // In a small window the buttons take two lines, for a label that is a sentence.
    bool tallButtons = false;

    // Places the parts for the window now showing the root; `text` and `row` are the page's
    // sizes at the portrait's scale and `pageSize` its area as built.
    RecordsFit Arrange(float text, float row, engine::Vec2 pageSize);
    // Whether the window has changed since the last arrangement.
    bool Stale() const;
    // The tab of the page on show takes the gold face, the others the blue.
    void MarkTab(size_t shown);
    // A tab's face, the image its presses tint.
    static engine::Image* Face(const engine::GameObject& tab);

  private:
    void Compact(const RecordsFit& fit);

    WindowFit asBuilt;
    float stepsWidth = 0;
};
