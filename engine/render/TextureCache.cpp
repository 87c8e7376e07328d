/*
 * Looks textures up by key and runs the caller's maker only on a miss; a second map ties a slot to
 * the key it last stored, which is how a replacement finds the texture it displaces.
 */
#include "engine/render/TextureCache.h"

namespace engine {

TextureId TextureCache::GetOrMake(const std::string& key, const std::function<TextureId()>& make) {
    auto it = textures.find(key);
    if (it != textures.end())
        return it->second;
    TextureId made = make();
    if (made.IsValid())
        textures.emplace(key, made);
    return made;
}

TextureId TextureCache::GetOrReplace(const std::string& slot, const std::string& key,
                                     const std::function<TextureId()>& make,
                                     const std::function<void(TextureId)>& destroy) {
    auto kept = textures.find(key);
    if (kept != textures.end())
        return kept->second;
    // Made before the old texture is let go, so a failed make leaves the slot with its previous
    // one.
    TextureId made = make();
    if (!made.IsValid())
        return made;
    auto held = slots.find(slot);
    if (held != slots.end()) {
        auto old = textures.find(held->second);
        if (old != textures.end()) {
            destroy(old->second);
            // Without this, the old key would still find the handle just passed to `destroy`.
            textures.erase(old);
        }
    }
    slots[slot] = key;
    textures.emplace(key, made);
    return made;
}

}  // namespace engine
