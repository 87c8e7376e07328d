// A TrueType font loaded with FreeType: size-free metrics for layout, bitmaps for the atlas.
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace engine {

// Opens one FreeType face and answers queries from it in two ways: layout metrics are read in font
// design units and divided by the units per em, while Rasterize sets a pixel size and copies out a
// rendered bitmap. Glyph and Rasterize load into the face's single glyph slot, which the next load
// overwrites, so both copy what they need before returning.
std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    font->path = path;
    FT_Error error = FT_Init_FreeType(&font->library);
    if (error == 0) {
        error = FT_New_Face(font->library, path.c_str(), 0, &font->face);
    }
    if (error != 0) {
        Log::Error("font " + path + " could not be loaded (FreeType error " +
                   std::to_string(error) + ")");
        // Leaving here destroys the partly built font; the null tests in the destructor let it
        // release just what was opened.
        return nullptr;
    }
    FT_Face face = font->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Log::Error("font " + path + " is not a scalable font");
        return nullptr;
    }
    // A float, so that the divisions below keep their fractions.
    float em = face->units_per_EM;
    font->unitsPerEm = em;
    font->hasKerning = FT_HAS_KERNING(face);
    // FreeType gives positions below the baseline as negative numbers; the minus signs turn them
    // into distances. With 1000 units per em, a descender of -200 becomes 0.2.
    font->metrics = {face->ascender / em, -face->descender / em, face->height / em,
                     -face->underline_position / em, face->underline_thickness / em};
    return font;
}

Font::~Font() {
    if (face != nullptr) {
        // The face belongs to the library, so it has to go first.
        FT_Done_Face(face);
    }
    if (library != nullptr) {
        FT_Done_FreeType(library);
    }
}

bool Font::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(face, codepoint) != 0;
}

const GlyphMetrics& Font::Glyph(char32_t codepoint) const {
    auto found = glyphs.find(codepoint);
    if (found != glyphs.end()) {
        return found->second;
    }
    GlyphMetrics m;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& g = face->glyph->metrics;
        m.advance = g.horiAdvance / unitsPerEm;
        m.xMin = g.horiBearingX / unitsPerEm;
        m.xMax = (g.horiBearingX + g.width) / unitsPerEm;
        m.yMax = g.horiBearingY / unitsPerEm;
        m.yMin = (g.horiBearingY - g.height) / unitsPerEm;
    }
    // All-zero metrics from a failed load are cached too, so the load is not tried again.
    // References returned earlier stay valid, since unordered_map does not move its elements when
    // it grows.
    return glyphs.emplace(codepoint, m).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!hasKerning) {
        return 0;
    }
    // Starts at zero so that a failed call yields no kerning.
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_UNSCALED, &delta);
    return delta.x / unitsPerEm;
}

GlyphBitmap Font::Rasterize(char32_t codepoint, int pixelSize) const {
    GlyphBitmap out;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        // Failures give an empty bitmap, which callers can treat like a glyph without ink.
        return out;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return out;
    }
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Source rows are pitch bytes apart, which can be more than the width. Copying row by row
        // leaves pixels tightly packed.
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

}  // namespace engine
