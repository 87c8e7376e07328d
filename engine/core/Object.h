// Base of every engine object, and the table that gives each one a generational handle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    uint32_t InstanceIndex() const { return slotIndex; }
    uint32_t InstanceGeneration() const { return slotGeneration; }
    // True from the call to Destroy until the object is gone at the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy; }

  protected:
    std::string objectName;

  private:
    friend class GameObject;
    friend class Component;
    friend class Engine;
    friend class ObjectTable;
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
    bool pendingDestroy = false;
};

// Maps handles to live objects. Index 0 is never used so that a zero handle means none.
class ObjectTable {
  public:
    static Object* Lookup(uint32_t index, uint32_t generation);
    static size_t LiveCount();

  private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
    static void Register(Object& object);
    static void Unregister(Object& object);
};

}  // namespace engine
