// Cards, pill buttons, labels and badges in the theme's looks.
#include "game/ui/ShellWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::RectDef;

namespace {

// Builds each widget as a container object with its layers as child images, created from the back
// to the front so that later ones cover earlier ones. The text helpers form a chain, CentredLine
// to Line to Caption to Label, so what Label sets reaches them all. Layers that must let presses
// through are made by Decoration. Nothing is kept between calls: the caller gets a pointer to the
// new part for further set-up.
RectDef Below(float offset) {
    RectDef rect = RectDef::Stretch();
    // The UI's y grows downward, so a positive offset lowers the stretched rectangle without
    // resizing it. With SHADOW_OFFSET at 3, a strip 3 units high shows below the face.
    rect.position = {0, offset};
    return rect;
}

}  // namespace

GameObject* ShellWidgets::Card(GameObject* parent, const CardDef& def) {
    GameObject* card = engine::UiFactory::CreateUiObject(parent, def.name, def.rect);
    if (def.shadow) {
        // Made before the face, which then covers all but the lower edge. The radius comes from
        // the card's own face, so a custom face keeps a shadow with matching corners.
        Decoration(card, "Shadow", Below(Theme::SHADOW_OFFSET),
                   Theme::Shadow(def.face.cornerRadius));
    }
    engine::UiFactory::CreatePanel(card, {.name = "Face", .sprite = def.face});
    // The container is returned rather than the face, so content added later comes after both
    // layers.
    return card;
}

engine::Button* ShellWidgets::PillButton(GameObject* parent, const PillButtonDef& def) {
    GameObject* container = engine::UiFactory::CreateUiObject(parent, def.name, def.rect);
    // A stretched rect can hold zero or a negative inset here, which does not tell the drawn
    // height, so the theme's 60 is used. This only shapes the layers: 44 gives a corner radius of
    // 22, and 0 gives 30, while the container keeps def.rect.
    float height = def.rect.size.y > 0 ? def.rect.size.y : Theme::BUTTON_HEIGHT;
    Decoration(container, "Shadow", Below(Theme::SHADOW_OFFSET), Theme::Shadow(height / 2));
    engine::Image* face = engine::UiFactory::CreatePanel(
        container, {.name = "Face", .sprite = ButtonFace(def.style, height)});
    // Covers the upper half, less 3 units: 27 high on a button 60 high. It lies over the face, so
    // it must not catch presses.
    Decoration(container, "Gloss",
               {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .position = {0, 3}, .size = {-16, -3}},
               Theme::Rounded({1, 1, 1, 0.12f}, height / 4));
    auto* button = container->AddComponent<engine::Button>();
    // The component sits on the container, but the state tints go to the face, not to the shadow
    // or the gloss.
    button->targetGraphic = face;
    ApplyFeedback(*button);
    // Calling an empty std::function throws, so a definition without a handler binds no listener.
    if (def.onClick)
        button->onClick.AddPersistentListener(def.onClick);
    // A button without text gets no "Label" child at all, so code that looks for one must allow
    // for its absence.
    if (!def.label.empty()) {
        Label(container, {.name = "Label",
                          .text = def.label,
                          .fontSize = def.labelSize,
                          .bold = true,
                          .color = LabelColor(def.style),
                          .wrap = false});
    }
    return button;
}

// Layered like PillButton but without a gloss, and no listener is bound: the caller adds its own
// to the returned button's onClick.
engine::Button* ShellWidgets::RoundButton(GameObject* parent, const std::string& name, RectDef rect,
                                          engine::Color top, engine::Color bottom) {
    GameObject* container = engine::UiFactory::CreateUiObject(parent, name, rect);
    Decoration(container, "Shadow", Below(Theme::SHADOW_OFFSET), Theme::Circle(Theme::SHADOW));
    engine::Sprite faceSprite = Theme::Circle(top);
    faceSprite.outlineWidth = Theme::OUTLINE;
    // The circle has a single fill and no gradient, so `bottom` colours the rim here, unlike in a
    // pill.
    faceSprite.outlineColor = bottom;
    engine::Image* face =
        engine::UiFactory::CreatePanel(container, {.name = "Face", .sprite = faceSprite});
    auto* button = container->AddComponent<engine::Button>();
    button->targetGraphic = face;
    ApplyFeedback(*button);
    return button;
}

engine::Text* ShellWidgets::Label(GameObject* parent, const engine::TextDef& def) {
    engine::Text* text = engine::UiFactory::CreateText(parent, def);
    // Set here so that every text built through this class has the floor. Text made directly with
    // UiFactory does not get it from here.
    text->minPixelHeight = Theme::SMALLEST_PIXELS;
    return text;
}

engine::Text* ShellWidgets::Caption(GameObject* parent, const std::string& name,
                                    const RectDef& rect, const std::string& text, float size,
                                    engine::Color color, bool bold, engine::HAlign align) {
    return Label(parent, {.name = name,
                          .rect = rect,
                          .text = text,
                          .fontSize = size,
                          .bold = bold,
                          .color = color,
                          .alignment = align});
}

engine::Text* ShellWidgets::Line(GameObject* parent, const std::string& name, const RectDef& rect,
                                 const std::string& text, float size, engine::Color color,
                                 bool bold, engine::HAlign align) {
    engine::Text* label = Caption(parent, name, rect, text, size, color, bold, align);
    // Caption has no parameter for wrapping, so it is switched off on the finished label.
    label->wrap = false;
    return label;
}

engine::Text* ShellWidgets::CentredLine(GameObject* parent, const std::string& name,
                                        const RectDef& rect, const std::string& text, float size,
                                        engine::Color color, bool bold) {
    return Line(parent, name, rect, text, size, color, bold, engine::HAlign::Center);
}

engine::Image* ShellWidgets::Decoration(GameObject* parent, const std::string& name,
                                        const RectDef& rect, const engine::Sprite& sprite) {
    // Without raycastTarget off, an image lying over a button's face could take the press meant
    // for it.
    return engine::UiFactory::CreatePanel(
        parent, {.name = name, .rect = rect, .sprite = sprite, .raycastTarget = false});
}

ScrollingList ShellWidgets::FramedList(GameObject* parent, const std::string& name,
                                       const RectDef& rect, float spacing) {
    // The frame is only a backdrop, and its object becomes the parent of the scroll view, so
    // moving or hiding the frame takes the whole list along. A list named "Teams" sits inside
    // "TeamsFrame".
    GameObject* frame = Decoration(parent, name + "Frame", rect,
                                   {.fill = Theme::CARD_INSET.WithAlpha(0.7f),
                                    .cornerRadius = Theme::RADIUS_CARD,
                                    .outlineWidth = Theme::OUTLINE / 2,
                                    .outlineColor = Theme::BAR_EDGE})
                            ->gameObject();
    // The view's own background is clear so that the frame's inset colour shows through.
    engine::ScrollRect* scroll =
        engine::UiFactory::CreateScrollView(frame, {.name = name,
                                                    .background = {.fill = Theme::CLEAR},
                                                    .padding = engine::Padding::All(Theme::SPACE_S),
                                                    .spacing = spacing});
    // Cards belong under the scroll view's content; added to the frame they would neither scroll
    // nor be spaced.
    return {frame, scroll->content->gameObject()};
}

engine::Image* ShellWidgets::Badge(GameObject* parent, const std::string& name, RectDef rect,
                                   engine::Color fill, engine::Color ring) {
    engine::Sprite sprite = Theme::Circle(fill);
    sprite.outlineWidth = 3;
    sprite.outlineColor = ring;
    return Decoration(parent, name, rect, sprite);
}

engine::Sprite ShellWidgets::ButtonFace(ButtonStyle style, float height) {
    switch (style) {
        case ButtonStyle::Primary:
            return Theme::Pill(Theme::GREEN, Theme::GREEN_DARK, height);
        case ButtonStyle::Gold:
            return Theme::Pill(Theme::GOLD, Theme::GOLD_DARK, height);
        case ButtonStyle::Secondary:
            return Theme::Pill(Theme::SLATE, Theme::SLATE_DARK, height);
        case ButtonStyle::Blue:
            return Theme::Pill(Theme::BLUE, Theme::BLUE_DARK, height);
    }
    // Reached only by a value outside the enumeration, which then looks like Primary. A new style
    // needs its own case above.
    return Theme::Pill(Theme::GREEN, Theme::GREEN_DARK, height);
}

engine::Color ShellWidgets::LabelColor(ButtonStyle style) {
    // Gold is the one light face, so it takes dark text. Another light style would have to be
    // added here too.
    return style == ButtonStyle::Gold ? Theme::TEXT_DARK : Theme::TEXT;
}

void ShellWidgets::ApplyFeedback(engine::Button& button) {
    button.pressedTint = Theme::PRESSED_TINT;
    button.disabledTint = Theme::DISABLED_TINT;
    button.pressedScale = Theme::PRESSED_SCALE;
}
