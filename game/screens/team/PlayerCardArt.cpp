// The player card's parts, drawn from the theme's shapes, colours and type sizes.
#include "game/screens/team/PlayerCardArt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/IconFactory.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Sprite;
using engine::Vec2;

namespace {

// Builds the player card's face from panels and labels and hands the parts back for a card
// component to fill. Build makes the root card first, then the portrait, badge, text rows, fans
// pill and button as its children, in that order, and returns pointers to those whose content
// changes. The constants below are distances in the card's own units, shared by the helpers so
// that the columns and rows line up. StarRow and LabelWidthToTheLeft serve a card once it is
// built: one makes the text for the stars label, the other finds the point where its effects
// begin.
constexpr float INSET = 12;
constexpr float PORTRAIT = 64;
// 12 + 64 + 10 = 86: the text column starts 10 to the right of the portrait, and follows if the
// inset or the portrait size changes.
constexpr float TEXT_LEFT = INSET + PORTRAIT + 10;
constexpr float BADGE = 28;
constexpr float ICON = 18;
constexpr float BUTTON_WIDTH = 96;
constexpr float BUTTON_HEIGHT = 34;
// Top of the bottom strip that holds the fans pill and the button. The portrait ends at 12 + 64 =
// 76 and the button at 84 + 34 = 118, inside the card's height of 128.
constexpr float STRIP_TOP = 84;
// A string rather than a char, because the star takes more than one byte in UTF-8.
constexpr const char* STAR = "\u2605";

// A part's place as fractions of its parent, top-left origin.
struct Box {
    float x, y, w, h;
};

// Across the parent from `left` to `right` inset from its right edge, at `top`.
RectDef Across(float left, float right, float top, float height) {
    // The anchors span the parent's whole width, so the size's x is a difference from that width
    // and has to be negative to inset the right edge. With left 86 and right 12 it is -98: in a
    // parent 300 wide the part is 202 wide and ends 12 short of the edge.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0, 0},
            .position = {left, top},
            .size = {-(left + right), height}};
}

// Both anchors come from the box and the size adds nothing to them, so the part scales with its
// parent. Fractions may run past 1, in which case the part sticks out of the parent unless a mask
// clips it.
engine::Image* Part(GameObject* parent, const std::string& name, Box b, const Sprite& sprite) {
    return engine::UiFactory::CreatePanel(
        parent,
        {.name = name,
         .rect = {.anchorMin = {b.x, b.y}, .anchorMax = {b.x + b.w, b.y + b.h}, .size = {0, 0}},
         .sprite = sprite,
         .raycastTarget = false});
}

engine::Text* Label(GameObject* parent, const std::string& name, const RectDef& rect, float size,
                    Color color, bool bold, engine::HAlign align = engine::HAlign::Left) {
    engine::Text* label = engine::UiFactory::CreateText(parent, {.name = name,
                                                                 .rect = rect,
                                                                 .fontSize = size,
                                                                 .bold = bold,
                                                                 .color = color,
                                                                 .alignment = align,
                                                                 .wrap = false});
    // The theme's lower limit on text size reaches this file's labels through this one line, so
    // new labels should be made with Label too.
    label->minPixelHeight = Theme::SMALLEST_PIXELS;
    return label;
}

// "#RRGGBB", as the labels' colour tags take it.
std::string HexOf(Color color) {
    // Clamping keeps each channel within 0 to 255, hence at two hex digits: 0.5 becomes 127.5,
    // rounds to 128 and prints as 80.
    auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // Exactly '#', six digits and the terminating zero. Alpha is not written.
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return out;
}

Sprite Ellipse(Color top, Color bottom) {
    return {.shape = engine::SpriteShape::Ellipse, .fill = top, .bottomFill = bottom};
}

}  // namespace

PlayerCardParts PlayerCardArt::Build(GameObject* container, const PlayerCardStyle& style) {
    PlayerCardParts parts;
    // Only the height is fixed here; the width is left at 0 for the container's layout to set.
    parts.root = ShellWidgets::Card(
        container, {.name = "PlayerCard", .rect = RectDef::TopLeft({}, {0, HEIGHT})});
    // The portrait comes before the badge because the two overlap and later children are drawn
    // over earlier ones.
    Portrait(parts.root, style.kit);
    parts.level = LevelBadge(parts.root);
    parts.name = Label(parts.root, "Name", Across(TEXT_LEFT, INSET, 10, 26), Theme::TYPE_BODY,
                       Theme::TEXT, true);
    parts.stars = Label(parts.root, "Stars", Across(TEXT_LEFT, INSET, 36, 20), Theme::TYPE_BODY,
                        Theme::GOLD, false);
    parts.cost = PriceRow(parts.root);
    parts.followers = FansPill(parts.root);
    // The button is placed from the card's right edge, so it stays in the corner at any card
    // width, while the fans pill stretches to fill what is left.
    parts.action = ShellWidgets::PillButton(
        parts.root,
        {.name = style.actionName,
         .rect = RectDef::At({1, 0}, {-INSET, STRIP_TOP}, {BUTTON_WIDTH, BUTTON_HEIGHT}),
         .label = style.actionLabel,
         .style = style.actionStyle,
         .labelSize = Theme::TYPE_CAPTION + 2});
    return parts;
}

void PlayerCardArt::Portrait(GameObject* card, Color kit) {
    GameObject* frame = engine::UiFactory::CreatePanel(
                            card, {.name = "Portrait",
                                   .rect = RectDef::TopLeft({INSET, INSET}, {PORTRAIT, PORTRAIT}),
                                   .sprite = {.fill = Theme::SLATE_DARK,
                                              .bottomFill = Theme::CARD_INSET,
                                              .cornerRadius = Theme::RADIUS_SMALL},
                                   .raycastTarget = false})
                            ->gameObject();
    // Clips the figure to the frame; without it the shoulders would hang out below the portrait.
    frame->AddComponent<engine::RectMask>();
    // 35% of the way from the kit colour to the dark text colour, so the collar, the brim and the
    // gradients follow whatever kit the style gives.
    const Color kitShade = Color::Lerp(kit, Theme::TEXT_DARK, 0.35f);
    // The parts are made back to front, so their order matters: the head hides the top of the
    // neck, and the cap hides the top of the head. The shoulders run from 0.64 to 1.24 of the
    // frame's height, and the mask cuts them off at 1.
    Part(frame, "Shoulders", {0.1f, 0.64f, 0.8f, 0.6f}, Ellipse(kit, kitShade));
    Part(frame, "Collar", {0.4f, 0.62f, 0.2f, 0.12f}, Theme::Rounded(kitShade, 3));
    Part(frame, "Neck", {0.42f, 0.5f, 0.16f, 0.16f}, Theme::Rounded(Theme::SLATE, 2));
    Part(frame, "Head", {0.31f, 0.2f, 0.38f, 0.42f}, Ellipse(Theme::SLATE, Theme::SLATE_DARK));
    Part(frame, "Cap", {0.29f, 0.14f, 0.42f, 0.24f}, Ellipse(kit, kitShade));
    Part(frame, "Brim", {0.24f, 0.3f, 0.52f, 0.09f}, Theme::Rounded(kitShade, 3));
    // The outline is a separate panel with a clear fill, made after the figure so that it lies
    // over it. It is a child of the card and not of the masked frame, so the mask does not touch
    // it.
    engine::UiFactory::CreatePanel(card,
                                   {.name = "PortraitFrame",
                                    .rect = RectDef::TopLeft({INSET, INSET}, {PORTRAIT, PORTRAIT}),
                                    .sprite = {.fill = Theme::CLEAR,
                                               .cornerRadius = Theme::RADIUS_SMALL,
                                               .outlineWidth = Theme::OUTLINE,
                                               .outlineColor = Theme::CARD_OUTLINE},
                                    .raycastTarget = false});
}

engine::Text* PlayerCardArt::LevelBadge(GameObject* card) {
    GameObject* badge = engine::UiFactory::CreatePanel(
                            card, {.name = "LevelBadge",
                                   .rect = RectDef::TopLeft({INSET - 8, INSET - 8}, {BADGE, BADGE}),
                                   .sprite = {.shape = engine::SpriteShape::Ellipse,
                                              .fill = Theme::GOLD,
                                              .bottomFill = Theme::GOLD_DARK,
                                              .outlineWidth = Theme::OUTLINE,
                                              .outlineColor = Theme::GOLD_DEEP},
                                   .raycastTarget = false})
                            ->gameObject();
    return Label(badge, "Level", RectDef::Stretch(), Theme::TYPE_CAPTION + 1, Theme::TEXT_DARK,
                 true, engine::HAlign::Center);
}

engine::Text* PlayerCardArt::PriceRow(GameObject* card) {
    // The coin starts at 60 and is 18 high, the label starts at 58 and is 22 high, so both centre
    // on 69. The label begins at 86 + 18 + 6 = 110, clear of the coin.
    IconFactory::Coin(card, "CostIcon", RectDef::TopLeft({TEXT_LEFT, 60}, {}), ICON);
    return Label(card, "Cost", Across(TEXT_LEFT + ICON + 6, INSET, 58, 22), Theme::TYPE_BODY - 2,
                 Theme::GOLD, true);
}

engine::Text* PlayerCardArt::FansPill(GameObject* card) {
    GameObject* pill = engine::UiFactory::CreatePanel(
                           card, {.name = "FansPill",
                                  .rect = Across(INSET, INSET + BUTTON_WIDTH + Theme::SPACE_S,
                                                 STRIP_TOP + 2, BUTTON_HEIGHT - 4),
                                  .sprite = Theme::Rounded(Theme::PILL, (BUTTON_HEIGHT - 4) / 2),
                                  .raycastTarget = false})
                           ->gameObject();
    IconFactory::Fans(pill, "FansIcon", RectDef::At({0, 0.5f}, {8, 0}, {}), ICON);
    return Label(pill, "Fans", Across(8 + ICON + 6, 8, 0, BUTTON_HEIGHT - 4), Theme::TYPE_CAPTION,
                 Theme::TEXT_SOFT, true);
}

std::string PlayerCardArt::StarRow(int stars) {
    auto row = [](int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += STAR;
        return out;
    };
    // Grades outside the range are clamped, so neither count below can go negative and the row has
    // MAX_STARS stars whatever comes in. A grade of 3 gives three gold and one dark, 6 gives four
    // gold, and -1 gives four dark.
    const int lit = std::clamp(stars, 0, MAX_STARS);
    return "<color=" + HexOf(Theme::GOLD) + ">" + row(lit) +
           "</color><color=" + HexOf(Theme::SLATE_DARK) + ">" + row(MAX_STARS - lit) + "</color>";
}

Vec2 PlayerCardArt::LabelWidthToTheLeft(const GameObject& card, const engine::Text* label) {
    const auto* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    // The fallback reads the card's own RectTransform without a check, so the card must have one.
    if (!rect)
        return card.GetComponent<engine::RectTransform>()->WorldCenter();
    // Measured from the label's centre, not its left edge: a label centred at x 200 and 60 wide
    // gives x 140, which is 30 to the left of its edge. The height is unchanged.
    return rect->WorldCenter() - Vec2{rect->WorldBounds().w, 0};
}
