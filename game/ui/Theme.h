// The one visual style of the game's screens: palette, type sizes, corner radii, spacing, the
// layers and the looks of cards and buttons. Every screen builds from these.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

class Theme {
  public:
    using Color = engine::Color;

    // Palette: deep navy grounds, pitch greens, gold for money.
    static constexpr Color BACKGROUND_TOP = Color::Hex(0x133062);
    static constexpr Color BACKGROUND_BOTTOM = Color::Hex(0x07142B);
    static constexpr Color CARD_TOP = Color::Hex(0x1D3F78);
    static constexpr Color CARD_BOTTOM = Color::Hex(0x15305E);
    static constexpr Color CARD_OUTLINE = Color::Hex(0x2F5597);
    static constexpr Color CARD_INSET = Color::Hex(0x0F2247);
    // The second argument is the opacity, so the ground stays visible through the shadow.
    static constexpr Color SHADOW = Color::Hex(0x020814, 0.55f);
    static constexpr Color BAR = Color::Hex(0x0A1A36);
    static constexpr Color BAR_EDGE = Color::Hex(0x24467F);
    static constexpr Color PILL = Color::Hex(0x081530);

    static constexpr Color GREEN = Color::Hex(0x34C46A);
    static constexpr Color GREEN_DARK = Color::Hex(0x1E8E4A);
    static constexpr Color PITCH = Color::Hex(0x1F7A45);
    static constexpr Color PITCH_DARK = Color::Hex(0x145A32);
    static constexpr Color GOLD = Color::Hex(0xFFCB3D);
    static constexpr Color GOLD_DARK = Color::Hex(0xE39B00);
    static constexpr Color GOLD_DEEP = Color::Hex(0xA86B00);
    static constexpr Color BLUE = Color::Hex(0x3D8BFF);
    static constexpr Color BLUE_DARK = Color::Hex(0x2361C9);
    static constexpr Color SLATE = Color::Hex(0x51668C);
    static constexpr Color SLATE_DARK = Color::Hex(0x3A4C6E);
    static constexpr Color RED = Color::Hex(0xF0524F);
    static constexpr Color NOTE_GREEN = Color::Hex(0x58C27D);
    static constexpr Color NOTE_GREEN_DARK = Color::Hex(0x2E8A50);
    static constexpr Color SKIN = Color::Hex(0xF2C9A0);

    static constexpr Color TEXT = Color::Hex(0xFFFFFF);
    static constexpr Color TEXT_SOFT = Color::Hex(0xB7C8E6);
    static constexpr Color TEXT_MUTED = Color::Hex(0x9EB3D8);
    static constexpr Color TEXT_DARK = Color::Hex(0x101A2C);
    static constexpr Color BLOCKER = Color::Hex(0x030A18, 0.72f);
    static constexpr Color CLEAR = Color::Hex(0x000000, 0);

    // Type sizes.
    static constexpr float TYPE_TITLE = 34;
    static constexpr float TYPE_HEADING = 28;
    static constexpr float TYPE_BUTTON = 22;
    static constexpr float TYPE_BODY = 20;
    static constexpr float TYPE_CAPTION = 15;
    static constexpr float TYPE_NUMBER = 24;
    // The smallest type a label is given: 12 px on a 768-line screen.
    static constexpr float TYPE_SMALLEST = 15;
    // No label is drawn smaller than this, shrunk or not, in the window's own pixels.
    static constexpr float SMALLEST_PIXELS = 12;

    // Corner radii, spacing and the soft shadow under raised things.
    static constexpr float RADIUS_CARD = 20;
    static constexpr float RADIUS_SMALL = 12;
    static constexpr float SPACE_S = 8;
    static constexpr float SPACE_M = 16;
    static constexpr float SPACE_L = 24;
    static constexpr float SHADOW_OFFSET = 3;
    static constexpr float OUTLINE = 2;

    // Frame of the menu on the 540 x 960 screen.
    static constexpr float TOP_BAR_HEIGHT = 92;
    // With the top bar this leaves 960 - 92 - 104 = 764 units of height for a screen's content.
    static constexpr float NAV_BAR_HEIGHT = 104;
    static constexpr float BUTTON_HEIGHT = 60;

    // Drawing layers, bottom first.
    static constexpr int LAYER_SCREENS = 0;
    // The gaps between layer numbers leave room for new layers without renumbering; the top bar
    // sits just above the navigation.
    static constexpr int LAYER_NAVIGATION = 10;
    static constexpr int LAYER_TOP_BAR = 11;
    // Above both bars, so a popup covers them too, while particles still fly over the popup.
    static constexpr int LAYER_POPUPS = 20;
    static constexpr int LAYER_PARTICLES = 30;

    // Button feedback: pressed buttons darken and shrink a little; disabled ones grey and fade.
    static constexpr Color PRESSED_TINT{0.8f, 0.8f, 0.8f, 1};
    // Slightly more blue than red or green, so disabled buttons lean towards the navy ground.
    static constexpr Color DISABLED_TINT{0.62f, 0.62f, 0.66f, 0.55f};
    static constexpr float PRESSED_SCALE = 0.95f;

    // Designated initialisers must keep the order in which Sprite declares its fields, and a field
    // left out keeps its default. This holds for all the sprite functions below.
    static engine::Sprite Card() {
        return {.name = "Card",
                .fill = CARD_TOP,
                .bottomFill = CARD_BOTTOM,
                .cornerRadius = RADIUS_CARD,
                .outlineWidth = OUTLINE,
                .outlineColor = CARD_OUTLINE};
    }
    // The radius should be that of the shape above it, or the shadow's corners will not follow the
    // shape's.
    static engine::Sprite Shadow(float radius) {
        return {.name = "Shadow", .fill = SHADOW, .cornerRadius = radius};
    }
    // A vertical gradient pill from `top` to `bottom`, with a thin darker rim.
    static engine::Sprite Pill(Color top, Color bottom, float height) {
        // Half the height as radius makes the ends full half circles: 30 for a button 60 high. The
        // height passed must therefore match the rect it is drawn in. The rim lies a quarter of
        // the way from the bottom colour to black, so it follows any colour pair.
        return {.name = "Pill",
                .fill = top,
                .bottomFill = bottom,
                .cornerRadius = height / 2,
                .outlineWidth = OUTLINE,
                .outlineColor = Color::Lerp(bottom, Color(0, 0, 0, 1), 0.25f)};
    }
    // One flat colour without gradient or outline, for plain panels where Card() would be too
    // heavy.
    static engine::Sprite Rounded(Color fill, float radius) {
        return {.name = "Rounded", .fill = fill, .cornerRadius = radius};
    }
    // The shape is an ellipse, so it is round only in a square rect.
    static engine::Sprite Circle(Color fill) {
        return {.name = "Circle", .shape = engine::SpriteShape::Ellipse, .fill = fill};
    }
    static engine::Sprite Ring(Color outline, float width) {
        // The clear fill lets whatever lies behind show through the middle; only the outline of
        // the given width is drawn.
        return {.name = "Ring",
                .shape = engine::SpriteShape::Ellipse,
                .fill = CLEAR,
                .outlineWidth = width,
                .outlineColor = outline};
    }
};
