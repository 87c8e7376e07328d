/*
 * Gives each object a slot on construction and frees it on destruction, so an index and generation
 * can be checked later without touching the object. Releasing a slot raises its generation, which
 * makes earlier handles fail in Lookup even after another object takes the slot.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    ObjectTable::Register(*this);
}

Object::~Object() {
    ObjectTable::Unregister(*this);
}

// Never destroyed: objects held by other statics unregister while static destructors run.
std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    // Starts with one entry, the unused index 0.
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
    static auto* freeList = new std::vector<uint32_t>();
    return *freeList;
}

void ObjectTable::Register(Object& object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = &object;
    object.slotIndex = index;
    object.slotGeneration = slots[index].generation;
}

void ObjectTable::Unregister(Object& object) {
    auto& slot = Slots()[object.slotIndex];
    slot.object = nullptr;
    // A handle {5, 1} stops matching once slot 5 moves to generation 2.
    ++slot.generation;
    FreeList().push_back(object.slotIndex);
}

Object* ObjectTable::Lookup(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size())
        return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() {
    // Takes off the unused slot 0 and the freed ones.
    return Slots().size() - 1 - FreeList().size();
}

}  // namespace engine
