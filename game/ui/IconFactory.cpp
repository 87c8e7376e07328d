// The icons' parts, placed as fractions of each icon's square.
#include "game/ui/IconFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Theme.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Sprite;

namespace {

// A part's place as fractions of the icon's square, top-left origin.
struct Box {
    // `x` and `y` are the top-left corner, `w` and `h` the extent: {0.5, 0.1, 0.3, 0.3} runs from
    // 0.5 to 0.8 across and from 0.1 to 0.4 down.
    float x, y, w, h;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color INK_SOFT{1, 1, 1, 0.45f};
// Details over a silhouette: a grey line on a white icon, gone on a black one.
constexpr Color INK_DETAIL{0, 0, 0, 0.32f};

Image* AddImage(GameObject& object, const Sprite& sprite) {
    auto* image = object.AddComponent<Image>();
    image->sprite = sprite;
    // Icons sit on buttons and cards, so their images must not take the presses meant for what
    // lies beneath.
    image->raycastTarget = false;
    return image;
}

// `rect` is a copy, so overwriting its size leaves the caller's placement untouched. The clear
// default sprite still gives an image to hang parts on and to return.
Image* Root(GameObject* parent, const std::string& name, RectDef rect, engine::Vec2 size,
            const Sprite& sprite = {.fill = Theme::CLEAR}) {
    rect.size = size;
    return AddImage(*engine::UiFactory::CreateUiObject(parent, name, rect), sprite);
}

// Pins the part by its anchors with no size of its own, so it follows its parent's size. Parts
// added later are drawn over earlier ones, which makes the order of calls in each icon its
// layering.
Image* Part(Image& root, const std::string& name, Box b, const Sprite& sprite, float rotation = 0) {
    GameObject* object = engine::UiFactory::CreateUiObject(
        root.gameObject(), name,
        {.anchorMin = {b.x, b.y}, .anchorMax = {b.x + b.w, b.y + b.h}, .size = {0, 0}});
    if (rotation != 0)
        object->transform()->SetLocalEulerAngles({0, 0, rotation});
    return AddImage(*object, sprite);
}

void Glyph(Image& root, const std::string& text, float fontSize, Color color) {
    auto* label = engine::UiFactory::CreateText(root.gameObject(), {.name = "Glyph",
                                                                    .text = text,
                                                                    .fontSize = fontSize,
                                                                    .bold = true,
                                                                    .color = color,
                                                                    .wrap = false});
    // Font sizes shrink with the icon: a banknote 20 wide is 10 high and asks for 4.6, just above
    // this floor.
    label->minFontSize = 4;
}

Sprite RoundedFill(Color fill, float radius) {
    return Theme::Rounded(fill, radius);
}

}  // namespace

Image* IconFactory::Coin(GameObject* parent, const std::string& name, RectDef rect, float size) {
    Sprite face = Theme::Circle(Theme::GOLD);
    // Outlines, radii and font sizes are lengths, not fractions like the boxes, so each is
    // multiplied by `size`: a coin of 100 gets a rim of 7, a ring line of 5 and a glyph of 50.
    face.outlineWidth = size * 0.07f;
    face.outlineColor = Theme::GOLD_DEEP;
    Image* root = Root(parent, name, rect, {size, size}, face);
    Part(*root, "Ring", {0.17f, 0.17f, 0.66f, 0.66f}, Theme::Ring(Theme::GOLD_DARK, size * 0.05f));
    Part(*root, "Shine", {0.24f, 0.13f, 0.3f, 0.16f}, Theme::Circle({1, 1, 1, 0.45f}));
    Glyph(*root, "$", size * 0.5f, Theme::GOLD_DEEP);
    return root;
}

Image* IconFactory::Fans(GameObject* parent, const std::string& name, RectDef rect, float size) {
    constexpr Color BACK = Color::Hex(0x7FA8E8);
    constexpr Color FRONT = Color::Hex(0xEEF4FF);
    Image* root = Root(parent, name, rect, {size, size});
    Part(*root, "BackHead", {0.5f, 0.1f, 0.3f, 0.3f}, Theme::Circle(BACK));
    Part(*root, "BackShoulders", {0.4f, 0.43f, 0.52f, 0.42f}, RoundedFill(BACK, size * 0.2f));
    // The front figure overlaps the back one, whose shoulders start at 0.4 while the front ones
    // reach 0.62. The outline keeps the two apart.
    Sprite head = Theme::Circle(FRONT);
    head.outlineWidth = size * 0.05f;
    head.outlineColor = Theme::PILL;
    Part(*root, "FrontHead", {0.14f, 0.2f, 0.36f, 0.36f}, head);
    Sprite shoulders = RoundedFill(FRONT, size * 0.22f);
    shoulders.outlineWidth = size * 0.05f;
    shoulders.outlineColor = Theme::PILL;
    Part(*root, "FrontShoulders", {0.02f, 0.56f, 0.6f, 0.44f}, shoulders);
    return root;
}

Image* IconFactory::Banknote(GameObject* parent, const std::string& name, RectDef rect,
                             float size) {
    // The root is twice as wide as high, so equal fractions are not equal lengths. At size 100 the
    // seal's 0.28 by 0.6 comes to 28 by 30, which is nearly round.
    float height = size * 0.5f;
    Sprite paper = {.fill = Theme::NOTE_GREEN,
                    .bottomFill = Theme::NOTE_GREEN_DARK,
                    .cornerRadius = height * 0.16f,
                    .outlineWidth = size * 0.035f,
                    .outlineColor = Color::Hex(0x1D5E35)};
    Image* root = Root(parent, name, rect, {size, height}, paper);
    // Only the outline shows; the clear fill lets the paper's two greens through.
    Sprite frame = {.fill = Theme::CLEAR,
                    .cornerRadius = height * 0.1f,
                    .outlineWidth = size * 0.02f,
                    .outlineColor = {1, 1, 1, 0.4f}};
    Part(*root, "Frame", {0.08f, 0.17f, 0.84f, 0.66f}, frame);
    Part(*root, "Seal", {0.36f, 0.2f, 0.28f, 0.6f}, Theme::Circle(Color::Hex(0x9BE3B2)));
    Glyph(*root, "$", height * 0.46f, Color::Hex(0x1D5E35));
    return root;
}

Image* IconFactory::MoneyStack(GameObject* parent, const std::string& name, RectDef rect,
                               float size) {
    Image* root = Root(parent, name, rect, {size, size});
    Sprite layer = {.fill = Theme::NOTE_GREEN,
                    .bottomFill = Theme::NOTE_GREEN_DARK,
                    .cornerRadius = size * 0.06f,
                    .outlineWidth = size * 0.03f,
                    .outlineColor = Color::Hex(0x1D5E35)};
    // Drawn from the bottom up. Each note lies 0.16 above the last and is 0.26 high, so it covers
    // 0.1 of the one below, and the small shifts in `x` make the pile look uneven.
    Part(*root, "Bottom", {0.06f, 0.6f, 0.88f, 0.26f}, layer);
    Part(*root, "Middle", {0.1f, 0.44f, 0.88f, 0.26f}, layer);
    Part(*root, "Top", {0.04f, 0.28f, 0.88f, 0.26f}, layer);
    // Runs from 0.26 to 0.88, just past the pile's own 0.28 to 0.86, so it wraps all three notes.
    Part(*root, "Band", {0.4f, 0.26f, 0.16f, 0.62f}, RoundedFill(Theme::GOLD, size * 0.03f));
    return root;
}

Image* IconFactory::BatAndBall(GameObject* parent, const std::string& name, RectDef rect,
                               float size) {
    constexpr float TILT = 35;
    Image* root = Root(parent, name, rect, {size, size});
    Sprite blade = {.fill = Color::Hex(0xF6E2B3),
                    .bottomFill = Color::Hex(0xD9B877),
                    .cornerRadius = size * 0.08f,
                    .outlineWidth = size * 0.025f,
                    .outlineColor = Color::Hex(0x8A6A33)};
    // Blade and handle turn separately, so the handle's box is placed to meet the tilted blade.
    // Its centre (0.65, 0.21) is 0.24 right of and 0.37 above the blade's (0.41, 0.58), about 33
    // degrees from upright and close to TILT. A new TILT needs a new handle box.
    Part(*root, "Blade", {0.3f, 0.3f, 0.22f, 0.56f}, blade, TILT);
    Part(*root, "Handle", {0.61f, 0.08f, 0.08f, 0.26f},
         RoundedFill(Color::Hex(0x2B2F3A), size * 0.03f), TILT);
    Sprite ball = Theme::Circle(Color::Hex(0xE0413C));
    ball.outlineWidth = size * 0.025f;
    ball.outlineColor = Color::Hex(0x8F1D1A);
    Image* leather = Part(*root, "Ball", {0.64f, 0.62f, 0.24f, 0.24f}, ball);
    // A child of the ball, not of the root, so its fractions are of the ball: 0.12 of 0.24 is
    // about 0.03 of the icon.
    Part(*leather, "Seam", {0.44f, 0.06f, 0.12f, 0.88f}, RoundedFill({1, 1, 1, 0.85f}, 1), -25);
    return root;
}

Image* IconFactory::House(GameObject* parent, const std::string& name, RectDef rect, float size) {
    Image* root = Root(parent, name, rect, {size, size});
    Part(*root, "Chimney", {0.64f, 0.1f, 0.12f, 0.26f}, RoundedFill(WHITE, size * 0.02f));
    // A square turned 45 degrees. Its diagonal is about 0.85, so the eaves reach from about 0.08
    // to 0.92, wider than the body's 0.2 to 0.8. The body, drawn next in the same white, merges
    // with the lower half.
    Part(*root, "Roof", {0.2f, 0.12f, 0.6f, 0.6f}, RoundedFill(WHITE, size * 0.06f), 45);
    Part(*root, "Body", {0.2f, 0.42f, 0.6f, 0.48f}, RoundedFill(WHITE, size * 0.05f));
    Part(*root, "Door", {0.42f, 0.6f, 0.16f, 0.3f}, RoundedFill(INK_DETAIL, size * 0.03f));
    return root;
}

Image* IconFactory::Jersey(GameObject* parent, const std::string& name, RectDef rect, float size) {
    Image* root = Root(parent, name, rect, {size, size});
    // The sleeves mirror each other, with opposite angles, and each box runs 0.14 under the body
    // so that no gap opens at the shoulder.
    Part(*root, "LeftSleeve", {0.04f, 0.22f, 0.34f, 0.2f}, RoundedFill(WHITE, size * 0.06f), 35);
    Part(*root, "RightSleeve", {0.62f, 0.22f, 0.34f, 0.2f}, RoundedFill(WHITE, size * 0.06f), -35);
    Part(*root, "Body", {0.24f, 0.14f, 0.52f, 0.76f}, RoundedFill(WHITE, size * 0.08f));
    Part(*root, "Collar", {0.38f, 0.1f, 0.24f, 0.14f}, Theme::Circle(INK_DETAIL));
    // Shares the body's `x` and width, with square corners, so it runs from edge to edge; move
    // both together.
    Part(*root, "Stripe", {0.24f, 0.5f, 0.52f, 0.08f}, RoundedFill(INK_DETAIL, 0));
    return root;
}

Image* IconFactory::Trophy(GameObject* parent, const std::string& name, RectDef rect, float size) {
    Image* root = Root(parent, name, rect, {size, size});
    // The cup starts at 0.24 and covers the inner side of this ring, leaving the outer curve as a
    // handle.
    Part(*root, "LeftHandle", {0.08f, 0.14f, 0.28f, 0.28f}, Theme::Ring(WHITE, size * 0.07f));
    Part(*root, "RightHandle", {0.64f, 0.14f, 0.28f, 0.28f}, Theme::Ring(WHITE, size * 0.07f));
    Part(*root, "Cup", {0.24f, 0.06f, 0.52f, 0.48f}, RoundedFill(WHITE, size * 0.2f));
    Part(*root, "Rim", {0.2f, 0.04f, 0.6f, 0.1f}, RoundedFill(WHITE, size * 0.04f));
    // Overlaps the cup by 0.04 and the base by 0.02 to join them. The base ends at 0.78 and the
    // plinth starts at 0.8, which leaves a thin line between them.
    Part(*root, "Stem", {0.44f, 0.5f, 0.12f, 0.2f}, RoundedFill(WHITE, 0));
    Part(*root, "Base", {0.28f, 0.68f, 0.44f, 0.1f}, RoundedFill(WHITE, size * 0.03f));
    Part(*root, "Plinth", {0.2f, 0.8f, 0.6f, 0.14f}, RoundedFill(WHITE, size * 0.04f));
    Part(*root, "Star", {0.42f, 0.18f, 0.16f, 0.16f}, Theme::Circle(INK_DETAIL));
    return root;
}

Image* IconFactory::ShoppingBag(GameObject* parent, const std::string& name, RectDef rect,
                                float size) {
    Image* root = Root(parent, name, rect, {size, size});
    // The body starts at 0.3 and hides the ring's lower part, so only an arch stands above the
    // bag. The rivets line up with the ring's outer edges at 0.3 and 0.7.
    Part(*root, "Handle", {0.3f, 0.04f, 0.4f, 0.44f}, Theme::Ring(WHITE, size * 0.075f));
    Part(*root, "Body", {0.14f, 0.3f, 0.72f, 0.64f}, RoundedFill(WHITE, size * 0.09f));
    Part(*root, "LeftRivet", {0.3f, 0.38f, 0.08f, 0.08f}, Theme::Circle(INK_DETAIL));
    Part(*root, "RightRivet", {0.62f, 0.38f, 0.08f, 0.08f}, Theme::Circle(INK_DETAIL));
    return root;
}

Image* IconFactory::Megaphone(GameObject* parent, const std::string& name, RectDef rect,
                              float size) {
    Image* root = Root(parent, name, rect, {size, size});
    Part(*root, "Grip", {0.2f, 0.56f, 0.12f, 0.26f}, RoundedFill(WHITE, size * 0.04f), -12);
    Part(*root, "Back", {0.06f, 0.36f, 0.3f, 0.26f}, RoundedFill(WHITE, size * 0.07f));
    Part(*root, "Horn", {0.28f, 0.22f, 0.3f, 0.54f}, RoundedFill(WHITE, size * 0.08f));
    Part(*root, "Mouth", {0.5f, 0.1f, 0.18f, 0.78f}, Theme::Circle(WHITE));
    Part(*root, "Inside", {0.56f, 0.22f, 0.08f, 0.54f}, Theme::Circle(INK_DETAIL));
    // The radius is half the bar's height of 0.07, which rounds the ends fully. The outer two bars
    // tilt opposite ways to fan out from the mouth.
    Part(*root, "WaveTop", {0.74f, 0.22f, 0.2f, 0.07f}, RoundedFill(WHITE, size * 0.035f), -30);
    Part(*root, "WaveMiddle", {0.76f, 0.46f, 0.2f, 0.07f}, RoundedFill(WHITE, size * 0.035f));
    Part(*root, "WaveBottom", {0.74f, 0.7f, 0.2f, 0.07f}, RoundedFill(WHITE, size * 0.035f), 30);
    return root;
}

Image* IconFactory::Gear(GameObject* parent, const std::string& name, RectDef rect, float size) {
    Image* root = Root(parent, name, rect, {size, size});
    // Each bar crosses the whole icon and so makes two opposite teeth: four bars at 0, 45, 90 and
    // 135 degrees give eight. The wheel then covers the crossing and leaves 0.12 of each end
    // showing.
    for (int k = 0; k < 4; ++k) {
        Part(*root, "Teeth" + std::to_string(k), {0.4f, 0.02f, 0.2f, 0.96f},
             RoundedFill(WHITE, size * 0.04f), 45.0f * static_cast<float>(k));
    }
    Part(*root, "Wheel", {0.14f, 0.14f, 0.72f, 0.72f}, Theme::Circle(WHITE));
    // Painted over the wheel in the pill colour, not cut out of it.
    Part(*root, "Hub", {0.36f, 0.36f, 0.28f, 0.28f}, Theme::Circle(Theme::PILL));
    return root;
}

void IconFactory::SetTint(Image& icon, Color color) {
    for (engine::Graphic* graphic :
         icon.gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        // Replaces the graphic's colour, so repeated tints do not build up. The sprite's own fill
        // is left alone, which keeps the see-through details distinct.
        graphic->color = color;
    }
}
