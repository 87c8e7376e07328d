// Slots addressed by {index, generation} handles, so a handle to a destroyed item is caught.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Handle is TextureId or MeshId. Index 0 is never handed out: a zero handle means none.
template <typename Handle, typename Item>
class HandlePool {
  public:
    Handle Add(Item item) {
        uint32_t slot = TakeFreeSlot();
        slots[slot].item = std::move(item);
        slots[slot].live = true;
        return Handle{slot + 1, slots[slot].generation};
    }

    // The item, or null for a none, stale or unknown handle.
    Item* Find(Handle handle) {
        if (handle.index == 0 || handle.index > slots.size()) {
            return nullptr;
        }
        Slot& slot = slots[handle.index - 1];
        return slot.live && slot.generation == handle.generation ? &slot.item : nullptr;
    }

    bool Remove(Handle handle) {
        if (Find(handle) == nullptr) {
            return false;
        }
        Slot& slot = slots[handle.index - 1];
        slot.live = false;
        slot.item = Item{};
        ++slot.generation;
        freeSlots.push_back(handle.index - 1);
        return true;
    }

    template <typename Visit>
    void ForEach(Visit visit) {
        for (Slot& slot : slots) {
            if (slot.live) {
                visit(slot.item);
            }
        }
    }

    int Count() const { return static_cast<int>(slots.size() - freeSlots.size()); }

  private:
    struct Slot {
        Item item{};
        uint32_t generation = 1;
        bool live = false;
    };

    uint32_t TakeFreeSlot() {
        if (freeSlots.empty()) {
            slots.emplace_back();
            return static_cast<uint32_t>(slots.size() - 1);
        }
        uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }

    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

}  // namespace engine
