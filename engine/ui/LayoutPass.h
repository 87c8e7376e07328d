// Lays out the canvases' layout groups: every group's size first, then their children's places,
// parents first. A tree of nested groups whose inputs are all as they were when a pass last
// changed nothing in it is left alone, since laying it out again would change nothing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class LayoutGroup;

class LayoutPass {
  public:
    // The enabled groups, parents first. Returns how many of them were laid out.
    int Run(const std::vector<LayoutGroup*>& groups);

  private:
    struct Tree {
        std::vector<LayoutGroup*> members;
        std::vector<uint32_t> signature;
        bool dirty = false;
    };

    static const GameObject* RootOf(const LayoutGroup& group);
    static void Sign(Tree& tree);

    // Per tree (by its top group's object), its inputs when a pass last left it as it was.
    std::unordered_map<const GameObject*, std::vector<uint32_t>> settled;
};

}  // namespace engine
