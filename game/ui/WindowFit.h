// A screen placed for the window it is shown in. It keeps its parts as they were built, so at
// the portrait's scale the screen is exactly that; in a window too small for the portrait's type
// it gives the size labels must grow to, and grows every kept label to it as drawn.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

class WindowFit {
  public:
    static constexpr float ROW_SPACING = 1.3f;

    // Keeps, once, the rectangles and scales of `parts` and the sizes of the labels under
    // `root` that lie outside `skip`, and whether they wrap.
    void Keep(engine::GameObject& root, const std::vector<engine::Ref<engine::GameObject>>& parts,
              const engine::GameObject* skip = nullptr);
    // Also keeps whether `parts` are shown: those only the arrangement shows or hides.
    void KeepShown(const std::vector<engine::Ref<engine::GameObject>>& parts);
    // Also keeps the rectangle of a part made since, once.
    void KeepPart(const engine::Ref<engine::GameObject>& part);
    // Also keeps the labels made under `object` since (rows a screen fills in as it opens).
    void KeepLabelsUnder(engine::GameObject& object);
    bool Kept() const { return kept; }
    // Puts every kept part back as built and notes the window it is now arranged for.
    void Restore();
    // Whether the window has changed since the last Restore.
    bool Stale() const;

    // Whether labels of size `text` are too small to read in this window.
    bool Compact(float text) const { return Readable() > text; }
    // The size a label needs to read, a little over for rounding, and a row for it.
    float TextSize() const;
    float RowHeight() const;
    // Draws a kept part larger by `scale`, labels and all, until the next Restore.
    void Enlarge(const engine::Ref<engine::GameObject>& part, float scale);
    // Every kept label at least `size` as drawn, in an enlarged part or not.
    void Grow(float size) const;
    // The root's width: the window's while the root spans it.
    float Width() const;

  private:
    struct KeptRect {
        engine::Ref<engine::RectTransform> rect;
        engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        engine::Vec3 scale;
    };
    struct KeptShown {
        engine::Ref<engine::GameObject> part;
        bool shown;
    };
    struct KeptSize {
        engine::Ref<engine::Text> text;
        float fontSize;
        bool wrap;
    };

    struct Enlarged {
        engine::Ref<engine::GameObject> part;
        float scale;
    };

    float Readable() const;
    float PixelsPerUnit() const;
    float EnlargementOf(const engine::GameObject& object) const;

    engine::Ref<engine::GameObject> root;
    std::vector<KeptRect> rects;
    std::vector<KeptSize> sizes;
    std::vector<KeptShown> shown;
    std::vector<Enlarged> enlarged;
    bool kept = false;
    float arrangedWidth = 0;
    float arrangedScale = 0;
};
