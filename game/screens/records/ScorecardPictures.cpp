/*
 * Draws a scorecard's three charts out of plain panels, turned bars, circles and labels placed in
 * the area's own coordinates, with y growing downwards. Each chart first clears the area, then
 * works out its scale from the card and places its pieces, later ones after those they should
 * cover. The worm and the Manhattan share the floor line and over labels of OversAxis, while the
 * wagon wheel works from a centre and a radius. Nothing is kept between calls, so a changed card
 * or size needs a full redraw.
 */
#include "game/screens/records/ScorecardPictures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/match/MatchTypes.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Vec2;

namespace {

constexpr float AXIS_ROOM = 34;
constexpr float LINE = 4;
constexpr float DOT = 12;
constexpr float STROKE_LINE = 3;
// The furthest turn to either side. A fan is 28 degrees wide in all, less than the 45 between
// neighbouring directions, so two fans do not overlap.
constexpr float SPREAD_DEGREES = 14;
constexpr float RAD2DEG = 57.2957795f;
// The width of two digits, in label sizes.
constexpr float TWO_FIGURES = 1.3f;

// Destruction waits for the end of the frame: hidden now, the old picture never shows with the new.
void Clear(GameObject& area) {
    for (const auto& child : area.children()) {
        child->SetActive(false);
        engine::Destroy(child.get());
    }
}

engine::Image* Box(GameObject& area, const std::string& name, Vec2 at, Vec2 size,
                   const engine::Sprite& sprite) {
    return engine::UiFactory::CreatePanel(&area, {.name = name,
                                                  .rect = RectDef::TopLeft(at, size),
                                                  .sprite = sprite,
                                                  .raycastTarget = false});
}

// A straight line from one point to another: a thin bar turned about its middle.
void Segment(GameObject& area, const std::string& name, Vec2 from, Vec2 to, float width,
             engine::Color colour) {
    // From (0, 0) to (30, 40) with a width of 4, the length is 50: the bar is 52 long, centred on
    // (15, 20) and turned by about 53 degrees. The extra half width lets the joined pieces of a
    // line overlap at their corners.
    const Vec2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    engine::Image* bar = engine::UiFactory::CreatePanel(
        &area, {.name = name,
                .rect = {.anchorMin = {0, 0},
                         .anchorMax = {0, 0},
                         .pivot = {0.5f, 0.5f},
                         .position = {(from.x + to.x) / 2, (from.y + to.y) / 2},
                         .size = {length + width / 2, width}},
                .sprite = Theme::Rounded(colour, width / 2),
                .raycastTarget = false});
    bar->transform()->SetLocalRotation(
        engine::Quat::AngleAxis(std::atan2(d.y, d.x) * RAD2DEG, {0, 0, 1}));
}

void Dot(GameObject& area, const std::string& name, Vec2 at, float size, engine::Color colour) {
    Box(area, name, {at.x - size / 2, at.y - size / 2}, {size, size}, Theme::Circle(colour));
}

// Labels, lines and the room kept for them grow together in a small window.
struct Drawing {
    GameObject& area;
    float scale = 1;

    void Label(const std::string& name, Vec2 at, Vec2 size, const std::string& text,
               engine::Color colour, engine::HAlign align = engine::HAlign::Center) const {
        ShellWidgets::Line(&area, name, RectDef::TopLeft(at, size), text,
                           ScorecardPictures::LABEL_SIZE * scale, colour, true, align);
    }
};

// The frame both charts share: a floor line, the overs along it every five.
void OversAxis(const Drawing& d, Vec2 origin, float width, int overs) {
    Segment(d.area, "Floor", origin, {origin.x + width, origin.y}, 2 * d.scale, Theme::TEXT_MUTED);
    // Twenty overs give labels at 0, 5, 10, 15 and 20, and twelve give 0, 5 and 10. Each label's
    // box is 40 wide and starts 20 to the left, which centres it under its over.
    for (int over = 0; over <= overs; over += 5) {
        const float x = origin.x + width * over / std::max(overs, 1);
        d.Label("Over" + std::to_string(over), {x - 20 * d.scale, origin.y + 4 * d.scale},
                {40 * d.scale, 22 * d.scale}, std::to_string(over), Theme::TEXT_MUTED);
    }
}

// Adds up the runs of the first `balls` balls, stopping early if the sheet holds fewer.
int RunsAtBall(const Scorecard& card, int balls) {
    int runs = 0;
    const auto& sheet = card.sheet.balls;
    for (int i = 0; i < balls && i < static_cast<int>(sheet.size()); ++i)
        runs += sheet[static_cast<size_t>(i)].runs;
    return runs;
}

}  // namespace

// Entry i is the total after i overs, so there is one more entry than there are overs: overs of 6
// and 4 give 0, 6, 10. A card without overs gives the single 0, and the worm then has no line to
// draw.
std::vector<int> ScorecardPictures::WormPoints(const Scorecard& card) {
    std::vector<int> points = {0};
    for (const OverFigures& over : card.overs)
        points.push_back(points.back() + over.runs);
    return points;
}

// A value outside the eight directions gives 0, the same as Up, so a caller has to sort out balls
// without a direction first, as WagonWheel does.
float ScorecardPictures::StrokeAngle(int direction) {
    switch (static_cast<Direction>(direction)) {
        case Direction::Up:
            return 0;
        case Direction::UpRight:
            return 45;
        case Direction::Right:
            return 90;
        case Direction::DownRight:
            return 135;
        case Direction::Down:
            return 180;
        case Direction::DownLeft:
            return -135;
        case Direction::Left:
            return -90;
        case Direction::UpLeft:
            return -45;
        default:
            return 0;
    }
}

// One, two and three runs reach 0.48, 0.66 and 0.84, four and five stop just inside the edge at
// 0.97, and six or more pass it at 1.08.
float ScorecardPictures::StrokeReach(int runs) {
    if (runs >= 6)
        return 1.08f;
    if (runs >= 4)
        return 0.97f;
    return 0.3f + 0.18f * static_cast<float>(runs);
}

void ScorecardPictures::Worm(GameObject& area, Vec2 size, const Scorecard& card, float scale) {
    Clear(area);
    const Drawing d{area, scale};
    const std::vector<int> points = WormPoints(card);
    const int overs = std::max(card.sheet.maxOvers, 1);
    // The tallest of target and total gets a tenth of headroom: a target of 150 against 120 runs
    // puts the top at 165. The floor of 10 keeps the division in `at` away from zero.
    const float top = std::max({card.sheet.target, card.runs, 10}) * 1.1f;
    const float room = AXIS_ROOM * scale;
    const Vec2 origin{room, size.y - room};
    // One room is kept on the left for the axis and half a room on the right; the height is shared
    // out the same way, with the full room below.
    const float width = size.x - room * 1.5f;
    const float height = size.y - room * 1.5f;
    // Turns overs and runs into a point of the area. Runs are subtracted because y grows
    // downwards.
    auto at = [&](float over, float runs) {
        return Vec2{origin.x + width * over / overs, origin.y - height * runs / top};
    };
    OversAxis(d, origin, width, overs);
    const Vec2 target = at(0, static_cast<float>(card.sheet.target));
    Segment(area, "Target", target, {origin.x + width, target.y}, 2 * scale, Theme::GOLD);
    d.Label("TargetLabel", {origin.x + 4 * scale, target.y - 24 * scale}, {200 * scale, 22 * scale},
            "TARGET " + std::to_string(card.sheet.target), Theme::GOLD, engine::HAlign::Left);
    for (size_t i = 1; i < points.size(); ++i) {
        // The last over may be short: its point stands at the balls it had.
        const bool last = i + 1 == points.size();
        // With six balls to an over, an innings of 117 balls ends at 19.5, not at 20. When the
        // last over is complete, both ways give the same place.
        const float over =
            last ? static_cast<float>(card.balls) / Innings::BALLS_PER_OVER : static_cast<float>(i);
        const float before = i == 1 ? 0.0f : static_cast<float>(i - 1);
        Segment(area, "Worm" + std::to_string(i), at(before, static_cast<float>(points[i - 1])),
                at(over, static_cast<float>(points[i])), LINE * scale, Theme::GREEN);
    }
    for (const WicketFall& fall : card.falls) {
        // The mark stands at the ball's own total, while the line runs straight from one over's
        // end to the next, so a mark may lie a little off the line.
        const float over = static_cast<float>(fall.balls) / Innings::BALLS_PER_OVER;
        Dot(area, "Wicket" + std::to_string(fall.wicket),
            at(over, static_cast<float>(RunsAtBall(card, fall.balls))), DOT * scale, Theme::RED);
    }
    d.Label("Total", {size.x - 160 * scale, 0}, {160 * scale, 24 * scale},
            std::to_string(card.runs) + "/" + std::to_string(card.wickets), Theme::TEXT,
            engine::HAlign::Right);
}

void ScorecardPictures::Manhattan(GameObject& area, Vec2 size, const Scorecard& card, float scale) {
    Clear(area);
    const Drawing d{area, scale};
    const int overs = std::max(card.sheet.maxOvers, 1);
    // An over of six runs is the least that fills the height, so a quiet innings keeps low bars
    // and an innings without runs does not divide by zero.
    int most = 6;
    for (const OverFigures& over : card.overs)
        most = std::max(most, over.runs);
    const float room = AXIS_ROOM * scale;
    const Vec2 origin{room, size.y - room};
    const float width = size.x - room * 1.5f;
    // A full room is left above the tallest bar, enough for its runs label.
    const float height = size.y - room * 2.0f;
    const float slot = width / overs;
    // Each figure keeps to its own slot, so neighbours never run together; where two digits
    // would not fit one, every other over is labelled.
    const size_t every = slot < TWO_FIGURES * ScorecardPictures::LABEL_SIZE * scale ? 2 : 1;
    // When every other over is labelled, a label may spread over half of each neighbouring slot,
    // since those neighbours have none.
    const float labelWidth = slot * static_cast<float>(every);
    OversAxis(d, origin, width, overs);
    for (size_t i = 0; i < card.overs.size(); ++i) {
        const OverFigures& over = card.overs[i];
        // An over without runs still shows as a sliver two units high.
        const float h = std::max(height * over.runs / most, 2.0f);
        // The bar takes the middle 70 percent of its slot: a slot of 20 has a bar of 14 with 3
        // free on each side.
        const float x = origin.x + slot * static_cast<float>(i) + slot * 0.15f;
        Box(area, "Over" + std::to_string(i + 1) + "Bar", {x, origin.y - h}, {slot * 0.7f, h},
            Theme::Rounded(over.wickets ? Theme::BLUE_DARK : Theme::BLUE, 3));
        if (i % every == 0)
            d.Label("Over" + std::to_string(i + 1) + "Runs",
                    {x + slot * 0.35f - labelWidth / 2, origin.y - h - 22 * scale},
                    {labelWidth, 20 * scale}, std::to_string(over.runs), Theme::TEXT_SOFT);
        // The marks stack upwards above the runs label, their centres 36, 50 and 64 above the
        // bar's top at a scale of 1.
        for (int w = 0; w < over.wickets; ++w)
            Dot(area, "Over" + std::to_string(i + 1) + "Wicket" + std::to_string(w),
                {x + slot * 0.35f, origin.y - h - (36 + w * (DOT + 2)) * scale}, DOT * scale,
                Theme::RED);
    }
}

void ScorecardPictures::WagonWheel(GameObject& area, Vec2 size, const Scorecard& card,
                                   float scale) {
    Clear(area);
    const Drawing d{area, scale};
    // The shorter side sets the radius, so the field stays round and whole. The longest stroke, at
    // 1.08 of the radius, ends 0.486 of that side from the centre, still inside the area.
    const float across = std::min(size.x, size.y);
    const float radius = across * 0.45f;
    const Vec2 centre{size.x / 2, size.y / 2};
    Box(area, "Field", {centre.x - radius, centre.y - radius}, {radius * 2, radius * 2},
        Theme::Circle(Theme::PITCH));
    Box(area, "Pitch", {centre.x - 6, centre.y - radius * 0.22f}, {12, radius * 0.44f},
        Theme::Rounded(Theme::SKIN.WithAlpha(0.8f), 2));
    const auto& balls = card.sheet.balls;
    for (size_t i = 0; i < balls.size(); ++i) {
        const BallFacts& ball = balls[i];
        if (ball.runs <= 0 || ball.direction == BallFacts::NO_DIRECTION)
            continue;
        // Strokes of one direction fan out a little so each can be seen.
        const unsigned roll = engine::Random::Hash(static_cast<unsigned>(i) + 1);
        // The remainder becomes a share from 0 to 1, then a turn from -14 to 14 degrees: a
        // remainder of 0 gives -14 and 999 gives 14.
        const float spread = (static_cast<float>(roll % 1000) / 999.0f - 0.5f) * 2 * SPREAD_DEGREES;
        const float angle = (StrokeAngle(ball.direction) + spread) / RAD2DEG;
        const float reach = radius * StrokeReach(ball.runs);
        // Angle 0 points up the picture, so the sine gives x and the cosine is taken away from y:
        // 90 degrees ends straight to the right of the centre.
        const Vec2 end{centre.x + std::sin(angle) * reach, centre.y - std::cos(angle) * reach};
        const engine::Color colour = ball.runs >= 6   ? Theme::GOLD
                                     : ball.runs >= 4 ? Theme::BLUE
                                                      : Theme::TEXT;
        Segment(area, "Stroke" + std::to_string(i), centre, end, STROKE_LINE * scale, colour);
    }
    d.Label(
        "Key", {0, size.y - 24 * scale}, {size.x, 24 * scale},
        "<color=#FFFFFF>1s 2s 3s</color>   <color=#3D8BFF>4s</color>   <color=#FFCB3D>6s</color>",
        Theme::TEXT, scale > 1 ? engine::HAlign::Left : engine::HAlign::Center);
}
