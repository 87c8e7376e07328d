// A TrueType font loaded with FreeType: size-free metrics for layout, bitmaps for the atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// Line metrics in ems (multiply by the font size); descender and underline offset are
// distances below the baseline.
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
    float underlineOffset = 0;
    float underlineThickness = 0;
};

// Glyph metrics in ems, y up from the baseline.
struct GlyphMetrics {
    float advance = 0;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Coverage bytes, rows top first; left/top place the bitmap from the pen on the baseline, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;
};

class Font {
  public:
    // Null, with a log line, when the file is missing or is not a scalable font.
    static std::unique_ptr<Font> Load(const std::string& path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Path() const { return path; }
    const FontMetrics& Metrics() const { return metrics; }
    bool HasGlyph(char32_t codepoint) const;
    // Metrics of a code point the font lacks are those of its missing-glyph box.
    const GlyphMetrics& Glyph(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize) const;

  private:
    Font() = default;

    std::string path;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    float unitsPerEm = 1;
    bool hasKerning = false;
    FontMetrics metrics;
    mutable std::unordered_map<char32_t, GlyphMetrics> glyphs;
};

}  // namespace engine
