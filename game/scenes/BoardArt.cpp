/*
 * Paints the boards' picture in memory and turns it into a cached mesh texture. Paint first draws
 * the flat grounds of both cells on an ArtCanvas in cell units, then copies the result into a
 * Layer, where badges, flags and words are blended on in pixels. The grounds must be finished
 * before that copy, as later canvas drawing would not reach the picture. The font may be null, in
 * which case the words are left out. Texture finds pictures by Key, so whatever changes the pixels
 * of a design has to be part of its key.
 */
#include "game/scenes/BoardArt.h"

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiSystem.h"
#include "game/roster/NationalityHelper.h"
#include "game/ui/FlagArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color NAVY = Color::Hex(0x1A2340);
constexpr Color SHADOW = Color{0, 0, 0, 0.45f};
// 1024 / 128 = 8, the width of a cell when its height is 1.
constexpr float CELL_UNITS_WIDE = static_cast<float>(BoardArt::CELL_WIDTH) / BoardArt::CELL_HEIGHT;
constexpr int MARGIN = 12;
// 128 - 2 * 12 = 104 pixels, so a badge keeps the margin above and below.
constexpr int BADGE = BoardArt::CELL_HEIGHT - 2 * MARGIN;
constexpr int FLAG_HEIGHT = 80;
constexpr int TEXT_HEIGHT = 72;
constexpr int MIN_TEXT = 6;
constexpr int SHADOW_OFFSET = 3;
// The roundel on the match board's divide, in pixels.
constexpr float ROUNDEL = 34;

// True when the three channels average above 0.8. White sums to 3 and passes; pure yellow sums to
// 2 and does not, so it still gets white trim and letters.
bool NearWhite(Color c) {
    return c.r + c.g + c.b > 2.4f;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of multi-byte UTF-8 letters can be where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string NationName(Nationality nationality) {
    std::string name = NationalityHelper::NationalityToString(nationality);
    return name.empty() ? "HOME" : Upper(name);
}

// A ground opened without a fixture has no opponent to name.
std::string AwayName(Nationality nationality) {
    // None is tested here first, so a missing opponent never falls through to the "HOME" that
    // NationName uses for an empty name.
    return nationality == Nationality::None ? "VISITORS" : NationName(nationality);
}

// The picture painted so far, top row first, that logos, flags and letters are laid over.
class Layer {
  public:
    // Takes its own copy of the pixels; the canvas and the layer are independent from here on.
    explicit Layer(const ArtCanvas& canvas)
        : picture{canvas.Width(), canvas.Height(), canvas.Pixels()} {}

    // Moves the pixels out, so this is the last call made on a layer.
    BoardPicture Take() { return std::move(picture); }

    // Straight alpha over what is there.
    void Over(int x, int y, Color c, float coverage) {
        // Callers do no clipping of their own: whatever part of a badge, flag or shifted shadow
        // falls outside the picture is dropped here.
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || coverage <= 0)
            return;
        uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
        const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        const float below = p[3] / 255.0f;
        // The combined alpha. Since colours are stored unmultiplied, the weighted sum below is
        // divided by it. The shadow at full coverage on opaque white gives a = 0.45 and out = 1,
        // so each channel becomes 0.55, stored as 140.
        const float out = a + below * (1 - a);
        const float channels[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            const float mixed = (channels[i] * a + p[i] / 255.0f * below * (1 - a)) / out;
            p[i] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
        }
        p[3] = static_cast<uint8_t>(std::lround(out * 255));
    }

    void Blit(const ArtCanvas& art, int left, int top) {
        const std::vector<uint8_t>& src = art.Pixels();
        for (int y = 0; y < art.Height(); ++y) {
            for (int x = 0; x < art.Width(); ++x) {
                const uint8_t* s = &src[(static_cast<size_t>(y) * art.Width() + x) * 4];
                // The source's alpha is passed as coverage with a colour alpha of 1, so it is
                // counted once.
                Over(left + x, top + y, {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1},
                     s[3] / 255.0f);
            }
        }
    }

    void Glyph(const engine::GlyphBitmap& glyph, int penX, int baseline, Color c) {
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const float coverage =
                    glyph.pixels[static_cast<size_t>(y) * glyph.width + x] / 255.0f;
                // The glyph's top is measured upwards from the baseline while rows count
                // downwards, hence the subtraction: with baseline 90 and top 50 the first row
                // lands on 40.
                Over(penX + glyph.left + x, baseline - glyph.top + y, c, coverage);
            }
        }
    }

  private:
    BoardPicture picture;
};

// The width of a line of text at one pixel size, in pixels.
float LineWidth(const engine::Font& font, const std::u32string& text) {
    // The advances are for a size of one pixel, so callers multiply the sum by the real size.
    // Write steps its pen by the same advances and kerning; if the two differed, the words would
    // no longer be centred.
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        width += font.Glyph(text[i]).advance;
        if (i > 0)
            width += font.Kerning(text[i - 1], text[i]);
    }
    return width;
}

// The largest size, up to the board's, at which the words fit a width; 0 when they cannot.
int FitSize(const engine::Font& font, const std::string& words, int width) {
    const float ems = LineWidth(font, engine::Utf8::Decode(words));
    // Catches empty text and avoids dividing by zero.
    if (ems <= 0)
        return 0;
    // Rounded down so the line does not exceed the width. Words 10 wide at size 1 get 60 in 600
    // pixels; words 5 wide would get 120 and are held to 72.
    const int size = std::min(TEXT_HEIGHT, static_cast<int>(static_cast<float>(width) / ems));
    // A size under 6 becomes 0, which Write takes as nothing to draw. A negative width ends up
    // here too.
    return size < MIN_TEXT ? 0 : size;
}

// The words at `size` centred between `left` and `right` on the cell whose top is `top`, with a
// soft shadow so they read on any colour.
void Write(Layer& layer, const engine::Font& font, const std::string& words, int left, int right,
           int top, int size, Color colour) {
    const std::u32string text = engine::Utf8::Decode(words);
    if (size <= 0 || text.empty())
        return;
    const auto pixels = static_cast<float>(size);
    // Centring uses the height of a capital H, not the whole line height, which suits the
    // upper-case words. If H is 0.7 of the size, at 72 it is about 50 high, the baseline falls 89
    // below the cell's top, and about 39 stays free on each side.
    const float capHeight = font.Glyph(U'H').yMax * pixels;
    const int baseline =
        top + static_cast<int>(std::lround((BoardArt::CELL_HEIGHT + capHeight) / 2));
    const float start = static_cast<float>(left + right) / 2 - LineWidth(font, text) * pixels / 2;
    // The whole shadow is laid before any letter in colour; done letter by letter, a shadow would
    // darken the letter before it.
    for (const auto& [tint, shift] : {std::pair{SHADOW, SHADOW_OFFSET}, std::pair{colour, 0}}) {
        float pen = start;
        for (size_t i = 0; i < text.size(); ++i) {
            if (i > 0)
                pen += font.Kerning(text[i - 1], text[i]) * pixels;
            // The pen stays fractional and is rounded only for placing each glyph, so rounding
            // errors do not add up along the line.
            layer.Glyph(font.Rasterize(text[i], size), static_cast<int>(std::lround(pen)) + shift,
                        baseline + shift, tint);
            pen += font.Glyph(text[i]).advance * pixels;
        }
    }
}

// Words as large as they fit between `left` and `right`.
void WriteFitted(Layer& layer, const engine::Font& font, const std::string& words, int left,
                 int right, int top, Color colour) {
    Write(layer, font, words, left, right, top, FitSize(font, words, right - left), colour);
}

// Shapes of a cell are given in units where the cell is 8 x 1.
void InCell(ArtCanvas& canvas, int cell) {
    // Paint's canvas is 4 units wide and 1 high, so a scale of 1/2 makes each cell 8 by 1. Cell 1
    // starts at y = 0.5. Each ground calls this before its first shape.
    canvas.Frame({0, static_cast<float>(cell) / BoardArt::CELLS}, 1.0f / BoardArt::CELLS);
}

// The accent strips are 0.06 of the cell, nearly 8 pixels, and sit flush with its top and bottom
// edges.
void SponsorGround(ArtCanvas& canvas, const SponsorLogo& logo) {
    InCell(canvas, BoardArt::SPONSOR_CELL);
    canvas.Rectangle({0, 0}, {CELL_UNITS_WIDE, 1}, logo.base);
    canvas.Rectangle({0, 0}, {CELL_UNITS_WIDE, 0.06f}, logo.accent);
    canvas.Rectangle({0, 0.94f}, {CELL_UNITS_WIDE, 0.06f}, logo.accent);
}

void HomeGround(ArtCanvas& canvas, Color home) {
    InCell(canvas, BoardArt::SPONSOR_CELL);
    canvas.Rectangle({0, 0}, {CELL_UNITS_WIDE, 1}, home);
    // Picks a trim that shows against the home colour; HomeCell makes the same choice for its
    // letters.
    const Color trim = NearWhite(home) ? NAVY : WHITE;
    canvas.Rectangle({0, 0.05f}, {CELL_UNITS_WIDE, 0.03f}, trim);
    canvas.Rectangle({0, 0.92f}, {CELL_UNITS_WIDE, 0.03f}, trim);
}

// The home side's colour to the left, the visitors' to the right, a slanted white band between.
void MatchGround(ArtCanvas& canvas, const CrowdColours& colours) {
    InCell(canvas, BoardArt::MATCH_CELL);
    const float mid = CELL_UNITS_WIDE / 2;
    // The visitors' colour fills the whole cell and the home shape is laid over it, so no gap can
    // open between them. The divide runs from 4.35 at the top to 3.65 at the bottom, and the white
    // band, 4.3 to 4.45 and 3.6 to 3.75, covers it.
    canvas.Rectangle({0, 0}, {CELL_UNITS_WIDE, 1}, colours.away);
    canvas.Polygon({{0, 0}, {mid + 0.35f, 0}, {mid - 0.35f, 1}, {0, 1}}, colours.home);
    canvas.Polygon({{mid + 0.3f, 0}, {mid + 0.45f, 0}, {mid - 0.25f, 1}, {mid - 0.4f, 1}}, WHITE);
}

void SponsorCell(Layer& layer, const BoardDesign& design, const engine::Font* font) {
    // The design must have a logo; Paint calls this only when it does.
    const SponsorLogo& logo = *design.logo;
    const ArtCanvas badge = SponsorLogoArt::Paint(logo, BADGE);
    const int right = BoardArt::CELL_WIDTH - MARGIN - BADGE;
    if (!font) {
        // Without letters the badge repeats along the board.
        constexpr int COPIES = 5;
        // With right at 908 the five copies start at 12, 236, 460, 684 and 908, so the first and
        // last stand where the two badges of a lettered board do.
        for (int i = 0; i < COPIES; ++i)
            layer.Blit(badge, MARGIN + (right - MARGIN) * i / (COPIES - 1), MARGIN);
        return;
    }
    layer.Blit(badge, MARGIN, MARGIN);
    layer.Blit(badge, right, MARGIN);
    // The words get the 768 pixels from 128 to 896, one margin clear of each badge. The top is 0
    // because the sponsor's cell is the first.
    WriteFitted(layer, *font, BoardArt::Words(design, BoardArt::SPONSOR_CELL), 2 * MARGIN + BADGE,
                right - MARGIN, 0, logo.mark);
}

// What BlitFlags hands to the writers: the cell's first pixel row and the horizontal limits left
// for words, which depend on the painted flags' widths.
struct Flags {
    int top = 0;
    // Where the words may go between the two flags.
    int left = 0;
    int right = 0;
};

Flags BlitFlags(Layer& layer, int cell, Nationality left, Nationality right) {
    const ArtCanvas leftFlag = FlagArt::Paint(left, FLAG_HEIGHT);
    const ArtCanvas rightFlag = FlagArt::Paint(right, FLAG_HEIGHT);
    const int top = cell * BoardArt::CELL_HEIGHT;
    const int flagTop = top + (BoardArt::CELL_HEIGHT - FLAG_HEIGHT) / 2;
    // Uses the right flag's own width, so both flags keep 24 pixels to the edge even when their
    // proportions differ.
    const int flagRight = BoardArt::CELL_WIDTH - 2 * MARGIN - rightFlag.Width();
    layer.Blit(leftFlag, 2 * MARGIN, flagTop);
    layer.Blit(rightFlag, flagRight, flagTop);
    // The same 24 pixels are kept between each flag and the words: 24 + flag width + 24 on the
    // left, mirrored on the right.
    return {top, 4 * MARGIN + leftFlag.Width(), flagRight - 2 * MARGIN};
}

void HomeCell(Layer& layer, const BoardDesign& design, const engine::Font* font) {
    const Flags flags = BlitFlags(layer, BoardArt::SPONSOR_CELL, design.home, design.home);
    if (font)
        WriteFitted(layer, *font, BoardArt::Words(design, BoardArt::SPONSOR_CELL), flags.left,
                    flags.right, flags.top, NearWhite(design.colours.home) ? NAVY : WHITE);
}

// Each side's name on its own colour, one size for both, and a "v" on the divide.
void MatchCell(Layer& layer, const ArtCanvas& roundel, const BoardDesign& design,
               const engine::Font* font) {
    const Flags flags = BlitFlags(layer, BoardArt::MATCH_CELL, design.home, design.away);
    const int mid = BoardArt::CELL_WIDTH / 2;
    // Laid before the font check, so the roundel is there even on a board without letters, and
    // under the "v" when there are some.
    layer.Blit(roundel, mid - roundel.Width() / 2,
               flags.top + (BoardArt::CELL_HEIGHT - roundel.Height()) / 2);
    if (!font)
        return;
    // 34 + 12 = 46, so the home name ends by 466 and the away name starts from 558, clear of the
    // roundel around 512.
    const int gap = static_cast<int>(ROUNDEL) + MARGIN;
    const std::string home = NationName(design.home), away = AwayName(design.away);
    // The longer name decides the size for both. If either cannot fit, the size is 0 and neither
    // name is written.
    const int size = std::min(FitSize(*font, home, mid - gap - flags.left),
                              FitSize(*font, away, flags.right - mid - gap));
    Write(layer, *font, home, flags.left, mid - gap, flags.top, size, WHITE);
    Write(layer, *font, away, mid + gap, flags.right, flags.top, size, WHITE);
    Write(layer, *font, "v", mid - gap, mid + gap, flags.top, static_cast<int>(ROUNDEL), WHITE);
}

ArtCanvas Roundel() {
    const int pixels = static_cast<int>(2 * ROUNDEL);
    ArtCanvas roundel(pixels, pixels, 1);
    roundel.Circle({0.5f, 0.5f}, 0.5f, WHITE);
    // The smaller navy disc leaves a white ring of 0.06 * 68, about 4 pixels.
    roundel.Circle({0.5f, 0.5f}, 0.44f, NAVY);
    return roundel;
}

std::string Hex(Color c) {
    // Eight digits and the terminator need 9 characters. This counts on channels from 0 to 1,
    // which give two digits each; an alpha of 0.45 rounds to 115 and prints as 73.
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", static_cast<unsigned>(c.r * 255 + 0.5f),
                  static_cast<unsigned>(c.g * 255 + 0.5f), static_cast<unsigned>(c.b * 255 + 0.5f),
                  static_cast<unsigned>(c.a * 255 + 0.5f));
    return text;
}

const engine::Font* BoardFont() {
    engine::TextLayout* layout = engine::UiSystem::Instance().TextLayouter();
    if (!layout)
        return nullptr;
    const engine::FontSet& fonts = layout->Fonts();
    // Bold is preferred and regular is the fallback; if both are null, Paint gets null and leaves
    // the words out.
    return fonts.bold ? fonts.bold : fonts.regular;
}

}  // namespace

Color BoardPicture::At(int x, int y) const {
    // Coordinates outside the picture read the nearest edge pixel. The picture must not be empty,
    // since clamp needs an upper bound no lower than 0.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::string BoardArt::Words(const BoardDesign& design, int cell) {
    // Any cell other than the match's is answered as the sponsor's. MatchCell does not draw this
    // joined string: it writes the two names apart, from the same helpers.
    if (cell == MATCH_CELL)
        return NationName(design.home) + " v " + AwayName(design.away);
    if (design.logo)
        return Upper(design.sponsorName);
    return NationName(design.home);
}

BoardPicture BoardArt::Paint(const BoardDesign& design, const engine::Font* font) {
    ArtCanvas canvas(CELL_WIDTH, CELL_HEIGHT * CELLS,
                     static_cast<float>(CELL_WIDTH) / (CELL_HEIGHT * CELLS));
    // Large flat shapes with straight edges: few samples do.
    canvas.SetSamples(2);
    // The same test on the logo picks the ground here and the overlay below; the two have to stay
    // in step.
    if (design.logo)
        SponsorGround(canvas, *design.logo);
    else
        HomeGround(canvas, design.colours.home);
    MatchGround(canvas, design.colours);
    Layer layer(canvas);
    if (design.logo)
        SponsorCell(layer, design, font);
    else
        HomeCell(layer, design, font);
    MatchCell(layer, Roundel(), design, font);
    return layer.Take();
}

std::string BoardArt::Key(const BoardDesign& design) {
    std::string key = "Boards " + std::to_string(static_cast<int>(design.home)) + " " +
                      std::to_string(static_cast<int>(design.away)) + " " +
                      Hex(design.colours.home) + " " + Hex(design.colours.away);
    if (design.logo) {
        const SponsorLogo& l = *design.logo;
        // The sponsor's name comes last because it is free text that may hold spaces, so it cannot
        // be confused with the fields before it. Without a logo the name is not painted, and so it
        // is not in the key.
        key += " " + std::to_string(static_cast<int>(l.emblem)) + " " + Hex(l.base) + " " +
               Hex(l.mark) + " " + Hex(l.accent) + " " + design.sponsorName;
    }
    return key;
}

engine::TextureId BoardArt::Texture(const BoardDesign& design) {
    // A headless run draws nothing, so it paints nothing.
    engine::Application* app = engine::Application::Current();
    if (!app || app->IsHeadless())
        return {};
    // The lambda borrows the design by reference, so it has to run within this call. The font is
    // not part of the key: a picture already made keeps the face it was painted with.
    return app->textureCache().GetOrMake(Key(design), [&] {
        BoardPicture picture = Paint(design, BoardFont());
        return app->renderer().CreateMeshTexture(picture.width, picture.height, picture.pixels);
    });
}
