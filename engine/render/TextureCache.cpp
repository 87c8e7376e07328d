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

}  // namespace engine
