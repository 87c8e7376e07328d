// Textures made once and kept for the whole run, found by a key the maker chooses (procedural
// art is painted once, not on every visit of a screen). The renderer owns the textures; the
// cache only remembers them.
#pragma once

#include "engine/render/RenderTypes.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class TextureCache {
  public:
    // The texture kept under `key`, made by `make` the first time. A maker that fails (none)
    // is asked again next time.
    TextureId GetOrMake(const std::string& key, const std::function<TextureId()>& make);
    // As GetOrMake, but a slot keeps one texture: making one under a new key hands the one kept
    // before to `destroy` (a picture made for one scene that no later one shows).
    TextureId GetOrReplace(const std::string& slot, const std::string& key,
                           const std::function<TextureId()>& make,
                           const std::function<void(TextureId)>& destroy);
    bool Contains(const std::string& key) const { return textures.contains(key); }
    int Count() const { return static_cast<int>(textures.size()); }

  private:
    std::map<std::string, TextureId, std::less<>> textures;
    // The key each slot keeps now.
    std::map<std::string, std::string, std::less<>> slots;
};

}  // namespace engine
