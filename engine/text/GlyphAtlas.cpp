// Glyph bitmaps packed on demand into A8 pages, kept on the CPU for the renderer to upload.
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

namespace engine {

namespace {

// Keeps one entry per font, code point and raster size, and fills it on first use: Get calls
// Place, which rasterizes the glyph, has Allocate find a cell on a shelf and has Blit copy the
// pixels in. Each page gathers its changes in one dirty rectangle until TakeDirty hands it over
// and clears it. RasterSize picks from the fixed list of sizes, but Get uses the size it is given.
constexpr std::array<int, 26> RASTER_SIZES{8,  10, 12,  14,  16,  18,  20,  22, 24,
                                           28, 32, 36,  40,  44,  48,  56,  64, 72,
                                           80, 96, 112, 128, 160, 192, 224, 256};

// Empty pixels around each glyph so filtering never picks up a neighbour.
constexpr int PADDING = 1;

// A shelf takes glyphs down to this share of its height before a lower shelf is opened.
constexpr float SHELF_FILL = 0.7f;

constexpr int MIN_PAGE_SIZE = 64;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.font);
    h ^= std::hash<uint32_t>()(static_cast<uint32_t>(k.codepoint)) + 0x9e3779b9 + (h << 6) +
         (h >> 2);
    h ^= std::hash<int>()(k.size) + 0x9e3779b9 + (h << 6) + (h >> 2);
    return h;
}

GlyphAtlas::GlyphAtlas(int size) : pageSize(std::max(size, MIN_PAGE_SIZE)) {}

int GlyphAtlas::RasterSize(float pixels) {
    // The first size that is large enough wins, so the list must stay ascending: 17 gives 18.
    // Anything above 256 gives 256.
    for (int size : RASTER_SIZES) {
        if (static_cast<float>(size) >= pixels) {
            return size;
        }
    }
    return RASTER_SIZES.back();
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, char32_t codepoint, int rasterSize) {
    Key key{&font, codepoint, rasterSize};
    auto found = glyphs.find(key);
    if (found != glyphs.end()) {
        return found->second;
    }
    // Glyphs without a cell are stored as well, so an oversized glyph is rasterized and warned
    // about only once per key.
    return glyphs.emplace(key, Place(font, codepoint, rasterSize)).first->second;
}

AtlasGlyph GlyphAtlas::Place(const Font& font, char32_t codepoint, int rasterSize) {
    GlyphBitmap bitmap = font.Rasterize(codepoint, rasterSize);
    AtlasGlyph glyph;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    glyph.pixelSize = rasterSize;
    // Covers glyphs without ink, such as a space, and failed rasterizing; no atlas space is used.
    if (bitmap.width == 0 || bitmap.height == 0) {
        return glyph;
    }
    int page = -1;
    // A bitmap of 10 by 12 takes a cell of 12 by 14, and its region starts one pixel in from the
    // cell's corner.
    std::optional<AtlasRegion> cell =
        Allocate(bitmap.width + 2 * PADDING, bitmap.height + 2 * PADDING, page);
    if (!cell) {
        Log::Warning("glyph " + std::to_string(static_cast<uint32_t>(codepoint)) + " at " +
                     std::to_string(rasterSize) + " px is larger than an atlas page");
        return glyph;
    }
    glyph.page = page;
    glyph.region = {cell->x + PADDING, cell->y + PADDING, bitmap.width, bitmap.height};
    Blit(page, glyph.region, bitmap.pixels);
    return glyph;
}

std::optional<AtlasRegion> GlyphAtlas::Allocate(int w, int h, int& page) {
    if (w > pageSize || h > pageSize) {
        return std::nullopt;
    }
    for (Shelf& shelf : shelves) {
        // A shelf 20 high takes a cell 15 high but not one of 13, which would waste too much of
        // its height.
        bool fitsHeight = h <= shelf.height && h >= shelf.height * SHELF_FILL;
        if (fitsHeight && shelf.x + w <= pageSize) {
            page = shelf.page;
            shelf.x += w;
            return AtlasRegion{shelf.x - w, shelf.y, w, h};
        }
    }
    // New shelves open only on the last page, though older shelves with room are still filled. The
    // empty test must come first, since back() needs an element.
    if (pages.empty() || nextShelfY.back() + h > pageSize) {
        AddPage();
    }
    page = PageCount() - 1;
    // The first cell fixes the shelf's height, and x already starts past it.
    shelves.push_back({page, nextShelfY.back(), h, w});
    nextShelfY.back() += h;
    return AtlasRegion{0, shelves.back().y, w, h};
}

void GlyphAtlas::AddPage() {
    AtlasPage next;
    next.width = pageSize;
    next.height = pageSize;
    next.pixels.assign(static_cast<size_t>(pageSize) * pageSize, 0);
    // The first upload then covers the whole page, zeroed padding included.
    next.dirty = AtlasRegion{0, 0, pageSize, pageSize};
    pages.push_back(std::move(next));
    nextShelfY.push_back(0);
}

void GlyphAtlas::Blit(int page, const AtlasRegion& at, const std::vector<uint8_t>& pixels) {
    AtlasPage& target = pages[static_cast<size_t>(page)];
    for (int row = 0; row < at.h; ++row) {
        auto source = pixels.begin() + static_cast<std::ptrdiff_t>(row) * at.w;
        std::copy(
            source, source + at.w,
            target.pixels.begin() + static_cast<std::ptrdiff_t>(at.y + row) * pageSize + at.x);
    }
    if (!target.dirty) {
        target.dirty = at;
        return;
    }
    AtlasRegion& d = *target.dirty;
    // The far edges are worked out before x and y change. Joining {0, 0, 10, 10} with {20, 5, 4,
    // 4} gives {0, 0, 24, 10}.
    int right = std::max(d.x + d.w, at.x + at.w);
    int bottom = std::max(d.y + d.h, at.y + at.h);
    d.x = std::min(d.x, at.x);
    d.y = std::min(d.y, at.y);
    d.w = right - d.x;
    d.h = bottom - d.y;
}

std::optional<AtlasRegion> GlyphAtlas::TakeDirty(int page) {
    if (page < 0 || page >= PageCount()) {
        return std::nullopt;
    }
    // Taking the region clears it, so a caller that drops the result loses track of those changes.
    return std::exchange(pages[static_cast<size_t>(page)].dirty, std::nullopt);
}

}  // namespace engine
