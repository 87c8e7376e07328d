/*
 * Turns a balance report into an RGBA picture held in memory. The report's rows are first folded
 * into one cycle per match, the amounts in those cycles fix a log scale in powers of ten, and the
 * drawing steps place cycles and amounts on the picture through that one scale. They all blend
 * into the same pixel buffer, so the order of calls in Paint decides what lies on top. Without a
 * font the areas, lines and dots are still drawn.
 */
#include "app/crease-tool/BalanceChart.h"

#include "engine/text/Font.h"
#include "game/economy/Money.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb BACKGROUND{16, 26, 44};
constexpr Rgb GRID{44, 60, 86};
constexpr Rgb AXIS{190, 200, 215};
constexpr Rgb MONEY{255, 214, 64};
constexpr Rgb FANS{120, 190, 255};
constexpr Rgb PRIZE{90, 220, 120};
constexpr Rgb MERCH{255, 150, 60};
constexpr Rgb CAMPAIGNS{235, 90, 220};
constexpr Rgb SPONSOR{90, 230, 230};
constexpr Rgb MISSED{150, 40, 50};
constexpr Rgb GOAL{255, 255, 255};

// Margins in pixels around the plot, which leave it 1450 by 740. The left one holds the amount
// labels, the bottom one the season labels and the caption, and the top one the title.
constexpr int LEFT = 110;
constexpr int RIGHT = 40;
constexpr int TOP = 70;
constexpr int BOTTOM = 90;
constexpr int LABEL_PX = 18;
constexpr int TITLE_PX = 24;
// The fans a season-10 club should have, as the pacing goals put it.
constexpr double FANS_GOAL_LOW = 1e6;
constexpr double FANS_GOAL_HIGH = 1e9;
constexpr int FANS_GOAL_SEASON = 10;

class Canvas {
  public:
    // The vector starts as zeros, alpha included. Filling the whole picture with the background
    // also makes each pixel opaque, because Blend sets alpha to 255.
    Canvas() : pixels(static_cast<size_t>(BalanceChart::WIDTH) * BalanceChart::HEIGHT * 4) {
        Fill(0, 0, BalanceChart::WIDTH, BalanceChart::HEIGHT, BACKGROUND);
    }

    // Drops pixels outside the picture, so the shapes and glyphs drawn through it need no clipping
    // of their own. The casts cut the fraction: red 16 blended with 255 at alpha 0.5 gives 135.5
    // and is stored as 135.
    void Blend(int x, int y, Rgb c, float alpha) {
        if (x < 0 || y < 0 || x >= BalanceChart::WIDTH || y >= BalanceChart::HEIGHT || alpha <= 0)
            return;
        std::uint8_t* p = &pixels[(static_cast<size_t>(y) * BalanceChart::WIDTH + x) * 4];
        const float a = std::min(alpha, 1.0f);
        p[0] = static_cast<std::uint8_t>(p[0] + (c.r - p[0]) * a);
        p[1] = static_cast<std::uint8_t>(p[1] + (c.g - p[1]) * a);
        p[2] = static_cast<std::uint8_t>(p[2] + (c.b - p[2]) * a);
        p[3] = 255;
    }

    // x1 and y1 are not painted, so a fill from x to x + 1 is one pixel wide, two fills that share
    // an edge do not overlap, and a reversed range paints nothing.
    void Fill(int x0, int y0, int x1, int y1, Rgb c, float alpha = 1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Blend(x, y, c, alpha);
    }

    // A line `width` pixels wide, drawn as overlapping discs along its length.
    void Line(double x0, double y0, double x1, double y1, Rgb c, double width,
              bool dashed = false) {
        const double length = std::hypot(x1 - x0, y1 - y0);
        // About two discs per pixel of length leave no gaps. The minimum of 1 keeps the division
        // below valid for a line of no length, which becomes a dot.
        const int steps = std::max(1, static_cast<int>(length * 2));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            // Dashes are 8 pixels on and 8 off, measured from the start of this call: 5 pixels
            // along gives 0 and is drawn, 12 gives 1 and is skipped, 20 gives 2 and is drawn.
            if (dashed && static_cast<int>(t * length / 8) % 2 == 1)
                continue;
            Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, c);
        }
    }

    void Disc(double cx, double cy, double radius, Rgb c) {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1);
                 ++x) {
                // Measured from the pixel's centre, so the edge fades over one pixel. With radius
                // 1.5, a centre 1.5 away gets alpha 0.5 and one 2 or more away gets nothing. The
                // loops reach one pixel further than the radius to make room for this.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                Blend(x, y, c, static_cast<float>(std::clamp(radius + 0.5 - d, 0.0, 1.0)));
            }
    }

    // Text with its baseline at y; returns its width. Nothing is drawn without a font.
    int Text(const engine::Font* font, const std::string& text, int x, int y, int px, Rgb c,
             bool measureOnly = false) {
        if (!font)
            return 0;
        double pen = x;
        for (char ch : text) {
            // Going through unsigned char keeps bytes above 127 from turning into huge code points
            // where char is signed. Each byte is looked up as a character of its own.
            const auto code = static_cast<char32_t>(static_cast<unsigned char>(ch));
            // Measuring walks the same advances as drawing, so a caller can learn the width first
            // and then align the text by it.
            if (!measureOnly) {
                const engine::GlyphBitmap glyph = font->Rasterize(code, px);
                for (int gy = 0; gy < glyph.height; ++gy)
                    for (int gx = 0; gx < glyph.width; ++gx)
                        Blend(static_cast<int>(pen) + glyph.left + gx, y - glyph.top + gy, c,
                              glyph.pixels[static_cast<size_t>(gy) * glyph.width + gx] / 255.0f);
            }
            // The pen keeps its fraction between glyphs. Ten advances of 10.8 pixels come to 108,
            // where cutting each one would give 100.
            pen += font->Glyph(code).advance * px;
        }
        return static_cast<int>(pen) - x;
    }

    std::vector<std::uint8_t> pixels;
};

// The game's own short form of a power of ten: 1k, 10m, 100b.
std::string PowerLabel(int power) {
    mpz_class exact;
    // Built as a GMP whole number, since powers above 18 do not fit a signed 64-bit integer. A
    // negative power counts as 0, because the exponent is unsigned.
    mpz_ui_pow_ui(exact.get_mpz_t(), 10, static_cast<unsigned long>(std::max(power, 0)));
    BrevaneUtils::Boilerplates::Money value;
    value.AddToEconomy(exact);
    return value.GetFormattedString();
}

// The scale shared by the drawing steps: `count` cycles across, and the powers of ten from
// lowPower to highPower upwards.
struct Plot {
    int count = 1;
    int lowPower = 3;
    int highPower = 6;

    // Cycle i fills the column from X(i) to X(i + 1), with its middle at i + 0.5. With 29 cycles a
    // column is 50 pixels wide, so X(1) is 160. A count of 0 is treated as 1 to avoid dividing by
    // zero.
    double X(double position) const {
        const double width = BalanceChart::WIDTH - LEFT - RIGHT;
        return LEFT + width * position / std::max(1, count);
    }
    // Amounts below 1 count as 1, because the logarithm of zero is not finite. With powers 3 to 6,
    // 1,000 lands on y 810, about 31,600 on 440 and a million on 70. Amounts off the scale stick
    // to its edge.
    double Y(double amount) const {
        const double height = BalanceChart::HEIGHT - TOP - BOTTOM;
        const double power = std::log10(std::max(amount, 1.0));
        const double t = (power - lowPower) / std::max(1, highPower - lowPower);
        return BalanceChart::HEIGHT - BOTTOM - height * std::clamp(t, 0.0, 1.0);
    }
};

// One income cycle per match: the visit before it and the match itself.
struct Cycle {
    int season = 0;
    double money = 0;
    double fans = 0;
    double prize = 0;
    double merchandise = 0;
    double campaigns = 0;
    double sponsor = 0;
};

std::vector<Cycle> Cycles(const BalanceReport& report) {
    std::vector<Cycle> cycles;
    Cycle open;
    for (const BalanceRow& row : report.rows) {
        // Campaign and sponsor income is summed over every row since the last match, the match row
        // included: a visit with 300 and a match with 200 give 500. The other amounts come from
        // the match row alone. Rows after the last match never reach a cycle.
        open.campaigns += row.campaigns;
        open.sponsor += row.sponsor;
        if (row.kind != BalanceReport::MATCH)
            continue;
        open.season = row.season;
        open.money = row.money;
        open.fans = row.fans;
        open.prize = row.prize;
        open.merchandise = row.merchandise;
        cycles.push_back(open);
        open = Cycle{};
    }
    return cycles;
}

Plot Frame(const std::vector<Cycle>& cycles) {
    // These starting values leave low above high when no amount reaches 1, which is how the empty
    // case is recognised below.
    double low = 1e300;
    double high = 1;
    for (const Cycle& c : cycles) {
        for (double v : {c.money, c.fans, c.prize, c.merchandise, c.campaigns, c.sponsor}) {
            // Zeros mean no income in that cycle and would otherwise pull the bottom of the scale
            // down to 1.
            if (v >= 1) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    Plot plot;
    plot.count = static_cast<int>(cycles.size());
    // Both ends snap outwards to multiples of three. Amounts from 2,500 to 40 million give powers
    // 3 and 9. The scale spans at least three powers, even when all the amounts are equal.
    plot.lowPower = low > high ? 3 : static_cast<int>(std::floor(std::log10(low) / 3)) * 3;
    plot.highPower =
        std::max(plot.lowPower + 3, static_cast<int>(std::ceil(std::log10(high) / 3)) * 3);
    return plot;
}

void Axes(Canvas& canvas, const Plot& plot, const std::vector<Cycle>& cycles,
          const engine::Font* font) {
    const int bottom = BalanceChart::HEIGHT - BOTTOM;
    const int right = BalanceChart::WIDTH - RIGHT;
    // The integer divisions keep the step a multiple of three: a span of 60 powers gives 3, and
    // one of 72 gives 6.
    const int step = std::max(3, (plot.highPower - plot.lowPower) / 12 / 3 * 3);
    for (int power = plot.lowPower; power <= plot.highPower; power += step) {
        const int y = static_cast<int>(plot.Y(std::pow(10.0, power)));
        canvas.Fill(LEFT, y, right, y + 1, GRID);
        const std::string label = PowerLabel(power);
        // Measured first, so that the label ends 10 pixels left of the axis whatever its length.
        const int width = canvas.Text(font, label, 0, 0, LABEL_PX, AXIS, true);
        canvas.Text(font, label, LEFT - 10 - width, y + LABEL_PX / 3, LABEL_PX, AXIS);
    }
    for (size_t i = 0; i < cycles.size(); ++i) {
        // Only the first cycle of a season gets a line and a label.
        if (i > 0 && cycles[i].season == cycles[i - 1].season)
            continue;
        const int x = static_cast<int>(plot.X(static_cast<double>(i)));
        canvas.Fill(x, TOP, x + 1, bottom, GRID);
        canvas.Text(font, "S" + std::to_string(cycles[i].season), x + 4, bottom + 24, LABEL_PX,
                    AXIS);
    }
    canvas.Fill(LEFT, TOP, LEFT + 2, bottom, AXIS);
    canvas.Fill(LEFT, bottom, right, bottom + 2, AXIS);
    canvas.Text(font, "matches played (S = season starts)", LEFT, bottom + 60, LABEL_PX, AXIS);
    canvas.Text(font, "Crease & Coin balance: money and income by source, log scale", LEFT,
                TOP - 30, TITLE_PX, AXIS);
}

// Cycles where the match pays less than a quarter of the campaigns of the same time.
void MissedMatchShare(Canvas& canvas, const Plot& plot, const std::vector<Cycle>& cycles) {
    for (size_t i = 0; i < cycles.size(); ++i) {
        const Cycle& c = cycles[i];
        // With campaigns of 1,000 the limit is 250, so a prize of 150 with 60 of merchandise is
        // shaded. A cycle without campaign income compares 0 with 0 and stays clear.
        if (c.prize + c.merchandise >= c.campaigns / 4)
            continue;
        const int x0 = static_cast<int>(plot.X(static_cast<double>(i)));
        const int x1 = static_cast<int>(plot.X(static_cast<double>(i + 1)));
        canvas.Fill(x0, TOP, x1, BalanceChart::HEIGHT - BOTTOM, MISSED, 0.35f);
    }
}

void Curve(Canvas& canvas, const Plot& plot, const std::vector<Cycle>& cycles,
           const std::function<double(const Cycle&)>& value, Rgb colour, bool dashed = false) {
    // Joins the middles of neighbouring columns, so a single cycle draws nothing. Writing i + 1 <
    // size avoids the wrap that size() - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < cycles.size(); ++i) {
        const double a = value(cycles[i]);
        const double b = value(cycles[i + 1]);
        // An amount below 1 leaves a gap in the curve instead of a plunge to the bottom edge.
        if (a < 1 || b < 1)
            continue;
        canvas.Line(plot.X(i + 0.5), plot.Y(a), plot.X(i + 1.5), plot.Y(b), colour, 3, dashed);
    }
}

void FansGoal(Canvas& canvas, const Plot& plot, const std::vector<Cycle>& cycles,
              const engine::Font* font) {
    // The bar stands at the first cycle of the goal season, and a run that never gets there has
    // none. The 6 pixels to the right keep it off the season's grid line.
    for (size_t i = 0; i < cycles.size(); ++i) {
        if (cycles[i].season != FANS_GOAL_SEASON)
            continue;
        const double x = plot.X(static_cast<double>(i));
        canvas.Line(x + 6, plot.Y(FANS_GOAL_LOW), x + 6, plot.Y(FANS_GOAL_HIGH), GOAL, 5);
        canvas.Text(font, "fans goal", static_cast<int>(x) + 14,
                    static_cast<int>(plot.Y(FANS_GOAL_HIGH)) + 6, LABEL_PX, GOAL);
        return;
    }
}

void Legend(Canvas& canvas, const engine::Font* font) {
    struct Entry {
        Rgb colour;
        const char* text;
        bool dashed;
    };
    const Entry entries[] = {{MONEY, "money in the bank", false},
                             {FANS, "fans", true},
                             {PRIZE, "match prize", false},
                             {MERCH, "merchandise sales of the match", false},
                             {CAMPAIGNS, "campaign income, visit and match", false},
                             {SPONSOR, "sponsor signing", false},
                             {MISSED, "match pays < 1/4 of the campaigns", false}};
    const int x = LEFT + 20;
    int y = TOP + 16;
    // The 7 is the number of entries below and has to change with them, or the backing no longer
    // fits the rows.
    canvas.Fill(x - 10, y - 12, x + 420, y + 26 * 7 + 2, BACKGROUND, 0.85f);
    for (const Entry& entry : entries) {
        // The shaded area is shown as a block, not a line. It is recognised by red and green
        // alone, so no other entry's colour may share both.
        if (entry.colour.r == MISSED.r && entry.colour.g == MISSED.g)
            canvas.Fill(x, y - 2, x + 40, y + 10, MISSED, 0.7f);
        else
            canvas.Line(x, y + 4, x + 40, y + 4, entry.colour, 3, entry.dashed);
        canvas.Text(font, entry.text, x + 52, y + 10, LABEL_PX, AXIS);
        y += 26;
    }
}

}  // namespace

std::vector<std::uint8_t> BalanceChart::Paint(const BalanceReport& report,
                                              const engine::Font* font) {
    Canvas canvas;
    const std::vector<Cycle> cycles = Cycles(report);
    const Plot plot = Frame(cycles);
    // The shading goes first, so that the grid and the curves stay readable over it. Money is the
    // last curve and covers the others where they cross.
    MissedMatchShare(canvas, plot, cycles);
    Axes(canvas, plot, cycles, font);
    Curve(
        canvas, plot, cycles, [](const Cycle& c) { return c.campaigns; }, CAMPAIGNS);
    Curve(
        canvas, plot, cycles, [](const Cycle& c) { return c.merchandise; }, MERCH);
    Curve(
        canvas, plot, cycles, [](const Cycle& c) { return c.prize; }, PRIZE);
    Curve(
        canvas, plot, cycles, [](const Cycle& c) { return c.fans; }, FANS, true);
    Curve(
        canvas, plot, cycles, [](const Cycle& c) { return c.money; }, MONEY);
    // Signings are dots in the middle of their column, where the curves have their points. Cycles
    // without one get no dot.
    for (size_t i = 0; i < cycles.size(); ++i) {
        if (cycles[i].sponsor >= 1)
            canvas.Disc(plot.X(i + 0.5), plot.Y(cycles[i].sponsor), 6, SPONSOR);
    }
    FansGoal(canvas, plot, cycles, font);
    Legend(canvas, font);
    return canvas.pixels;
}
