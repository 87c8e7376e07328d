// Lays out the canvases' layout groups, leaving alone the trees of groups that have settled.
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WidgetParts.h"

#include <map>

namespace engine {

// The top-most enabled group above (or at) the group: a group's place depends on every group
// above it, and its size on every group below.
const GameObject* LayoutPass::RootOf(const LayoutGroup& group) {
    const GameObject* root = group.gameObject();
    for (const GameObject* o = root->parent(); o; o = o->parent()) {
        LayoutGroup* above = WidgetParts::Of(*o).layout;
        if (above && above->enabled())
            root = o;
    }
    return root;
}

void LayoutPass::Sign(Tree& tree) {
    tree.signature.clear();
    for (const LayoutGroup* group : tree.members)
        group->AppendSignature(tree.signature);
}

int LayoutPass::Run(const std::vector<LayoutGroup*>& groups) {
    std::map<const GameObject*, Tree> trees;
    std::vector<Tree*> treeOf;
    treeOf.reserve(groups.size());
    for (LayoutGroup* group : groups) {
        Tree& tree = trees[RootOf(*group)];
        tree.members.push_back(group);
        treeOf.push_back(&tree);
    }
    for (auto& [root, tree] : trees) {
        Sign(tree);
        auto known = settled.find(root);
        tree.dirty = known == settled.end() || known->second != tree.signature;
    }
    // Sizes first, so a parent places a fitted child at the size it is about to take.
    int laidOut = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (treeOf[i]->dirty) {
            groups[i]->FitToContent();
            ++laidOut;
        }
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        if (treeOf[i]->dirty)
            groups[i]->Arrange();
    }
    std::unordered_map<const GameObject*, std::vector<uint32_t>> next;
    for (auto& [root, tree] : trees) {
        if (!tree.dirty) {
            next[root] = std::move(tree.signature);
            continue;
        }
        std::vector<uint32_t> before = std::move(tree.signature);
        Sign(tree);
        // Only a pass that changed nothing shows the tree has settled.
        if (tree.signature == before)
            next[root] = std::move(before);
    }
    settled = std::move(next);
    return laidOut;
}

}  // namespace engine
