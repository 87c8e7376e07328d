// Glyph bitmaps packed on demand into A8 pages, kept on the CPU for the renderer to upload.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

struct AtlasRegion {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const AtlasRegion&) const = default;
};

// Where a rasterised glyph sits. `page` is -1 for a glyph with nothing to draw (a blank, or one
// that fits no page). left/top place the bitmap from the pen on the baseline, y up.
struct AtlasGlyph {
    int page = -1;
    AtlasRegion region;
    int left = 0;
    int top = 0;
    int pixelSize = 0;
};

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // What changed since the renderer last took it.
    std::optional<AtlasRegion> dirty;
};

// Fonts must outlive the atlas: glyphs are keyed by the font's address.
class GlyphAtlas {
  public:
    static constexpr int DEFAULT_PAGE_SIZE = 1024;

    explicit GlyphAtlas(int pageSize = DEFAULT_PAGE_SIZE);

    // The raster size for text drawn at `pixels`: the next of a few fixed sizes up, so one
    // bitmap serves many nearby sizes and is only ever scaled down a little.
    static int RasterSize(float pixels);

    // Rasterises the glyph the first time it is asked for.
    const AtlasGlyph& Get(const Font& font, char32_t codepoint, int rasterSize);

    int PageCount() const { return static_cast<int>(pages.size()); }
    const AtlasPage& Page(int index) const { return pages[static_cast<size_t>(index)]; }
    int PageSize() const { return pageSize; }
    // The page's changed region, which is then forgotten.
    std::optional<AtlasRegion> TakeDirty(int page);
    int GlyphCount() const { return static_cast<int>(glyphs.size()); }

  private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int page, y, height, x;
    };

    AtlasGlyph Place(const Font& font, char32_t codepoint, int rasterSize);
    std::optional<AtlasRegion> Allocate(int w, int h, int& page);
    void AddPage();
    void Blit(int page, const AtlasRegion& at, const std::vector<uint8_t>& pixels);

    int pageSize;
    std::vector<AtlasPage> pages;
    std::vector<Shelf> shelves;
    std::vector<int> nextShelfY;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
};

}  // namespace engine
