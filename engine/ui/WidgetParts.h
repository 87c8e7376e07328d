// The UI components of one object, looked up once and kept until the object's components change:
// walking the widget trees several times a frame would otherwise spend most of its time in
// dynamic casts.
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class RectTransform;
class ScrollRect;
class Selectable;

// Components that are being destroyed are left out; disabled ones are in (callers ask).
struct WidgetParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<Selectable*> selectables;

    static const WidgetParts& Of(const GameObject& object);
};

// Parts by object handle index; an entry is trusted while the object's generation and the
// handles of its components are what they were when it was filled.
class WidgetPartsCache {
  public:
    // While a walk that changes no components runs (drawing, layout, hit-testing), an entry
    // checked once is trusted for the rest of the walk.
    class Walk {
      public:
        explicit Walk(WidgetPartsCache& cache);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

      private:
        WidgetPartsCache& cache;
        uint64_t outer;
    };

    const WidgetParts& Of(const GameObject& object);
    void Clear() { slots.clear(); }

  private:
    struct Slot {
        uint32_t generation = 0;
        uint64_t signature = 0;
        uint64_t checkedInWalk = 0;
        WidgetParts parts;
    };
    static uint64_t Signature(const GameObject& object);
    static void Fill(const GameObject& object, WidgetParts& parts);

    // A deque, so parts handed out stay where they are while the table grows.
    std::deque<Slot> slots;
    // The walk in progress (0: none) and the last one started.
    uint64_t walk = 0;
    uint64_t lastWalk = 0;
};

}  // namespace engine
