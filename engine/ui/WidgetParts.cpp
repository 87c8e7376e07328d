/*
 * Collects an object's UI components into one record and hands it out again while the object's
 * component handles stay the same. A lookup goes to the slot at the object's handle index, hashes
 * those handles, and refills the record only if the hash or the object's generation differs. While
 * a Walk is alive, the hash is taken once per object.
 */
#include "engine/ui/WidgetParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Keeps the first match in component order; a filled slot skips the cast.
template <typename T>
void Take(Component* component, T*& slot) {
    if (!slot)
        slot = dynamic_cast<T*>(component);
}

template <typename T>
void TakeAll(Component* component, std::vector<T*>& list) {
    if (auto* typed = dynamic_cast<T*>(component))
        list.push_back(typed);
}

}  // namespace

const WidgetParts& WidgetParts::Of(const GameObject& object) {
    return UiSystem::Instance().Parts().Of(object);
}

uint64_t WidgetPartsCache::Signature(const GameObject& object) {
    uint64_t hash = 1469598103934665603ull;
    for (const auto& c : object.components()) {
        uint64_t word = (uint64_t{c->InstanceIndex()} << 32) ^ c->InstanceGeneration();
        // A component marked for destruction changes the hash even when its handle does not, so
        // Fill runs again and drops it.
        hash =
            (hash ^ word ^ (c->IsPendingDestroy() ? 0x9e3779b97f4a7c15ull : 0)) * 1099511628211ull;
    }
    return hash;
}

void WidgetPartsCache::Fill(const GameObject& object, WidgetParts& parts) {
    parts = {};
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->IsPendingDestroy())
            continue;
        Take(c, parts.rect);
        Take(c, parts.canvas);
        Take(c, parts.mask);
        Take(c, parts.layout);
        Take(c, parts.element);
        Take(c, parts.scroll);
        TakeAll(c, parts.groups);
        TakeAll(c, parts.graphics);
        TakeAll(c, parts.selectables);
    }
}

// A nested walk joins the outer one and keeps its number, so entries already checked stay trusted;
// the number returns to 0 only when the outermost walk ends.
WidgetPartsCache::Walk::Walk(WidgetPartsCache& owner) : cache(owner), outer(owner.walk) {
    if (outer == 0)
        cache.walk = ++cache.lastWalk;
}

WidgetPartsCache::Walk::~Walk() {
    cache.walk = outer;
}

const WidgetParts& WidgetPartsCache::Of(const GameObject& object) {
    size_t index = object.InstanceIndex();
    if (index >= slots.size())
        slots.resize(index + 1);
    Slot& slot = slots[index];
    bool sameObject = slot.generation == object.InstanceGeneration();
    if (walk != 0 && sameObject && slot.checkedInWalk == walk)
        return slot.parts;
    slot.checkedInWalk = walk;
    uint64_t signature = Signature(object);
    if (slot.generation != object.InstanceGeneration() || slot.signature != signature) {
        Fill(object, slot.parts);
        slot.generation = object.InstanceGeneration();
        slot.signature = signature;
    }
    return slot.parts;
}

}  // namespace engine
