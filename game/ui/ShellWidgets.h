// The themed building blocks of every screen: raised cards, pill buttons with their pressed and
// disabled looks, labels and round icon badges, all from the Theme.
#pragma once

#include "engine/ui/UiFactory.h"
#include "game/ui/Theme.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

enum class ButtonStyle { Primary, Gold, Secondary, Blue };

struct CardDef {
    std::string name = "Card";
    engine::RectDef rect = engine::RectDef::Stretch();
    engine::Sprite face = Theme::Card();
    bool shadow = true;
};

struct PillButtonDef {
    std::string name = "Button";
    engine::RectDef rect{};
    std::string label{};
    ButtonStyle style = ButtonStyle::Primary;
    float labelSize = Theme::TYPE_BUTTON;
    // Bound as the layout's listener.
    std::function<void()> onClick{};
};

// A framed list that scrolls: the frame and the container its cards go into.
struct ScrollingList {
    engine::GameObject* frame = nullptr;
    engine::GameObject* content = nullptr;
};

class ShellWidgets {
  public:
    // A container holding "Shadow" and "Face"; content added to the container sits on the face.
    static engine::GameObject* Card(engine::GameObject* parent, const CardDef& def);
    // A container with the button, its "Shadow", its "Face" (the graphic that shows the state)
    // and its "Label".
    static engine::Button* PillButton(engine::GameObject* parent, const PillButtonDef& def);
    // A round icon-sized button with a face of its own and no label.
    static engine::Button* RoundButton(engine::GameObject* parent, const std::string& name,
                                       engine::RectDef rect, engine::Color top,
                                       engine::Color bottom);
    static engine::Text* Label(engine::GameObject* parent, const engine::TextDef& def);
    // A label in the theme's type: left-aligned and wrapping unless told otherwise.
    static engine::Text* Caption(engine::GameObject* parent, const std::string& name,
                                 const engine::RectDef& rect, const std::string& text, float size,
                                 engine::Color color, bool bold = false,
                                 engine::HAlign align = engine::HAlign::Left);
    // The same label kept to one line, shrunk rather than wrapped.
    static engine::Text* Line(engine::GameObject* parent, const std::string& name,
                              const engine::RectDef& rect, const std::string& text, float size,
                              engine::Color color, bool bold = false,
                              engine::HAlign align = engine::HAlign::Left);
    // The same, centred: titles, names and figures.
    static engine::Text* CentredLine(engine::GameObject* parent, const std::string& name,
                                     const engine::RectDef& rect, const std::string& text,
                                     float size, engine::Color color, bool bold = false);
    // An image that only decorates: pointer presses go through it.
    static engine::Image* Decoration(engine::GameObject* parent, const std::string& name,
                                     const engine::RectDef& rect, const engine::Sprite& sprite);
    // A framed list named `name` (its frame `name` + "Frame") whose cards stand `spacing` apart.
    static ScrollingList FramedList(engine::GameObject* parent, const std::string& name,
                                    const engine::RectDef& rect, float spacing);
    // A filled circle with a ring, to carry an icon.
    static engine::Image* Badge(engine::GameObject* parent, const std::string& name,
                                engine::RectDef rect, engine::Color fill, engine::Color ring);
    static engine::Sprite ButtonFace(ButtonStyle style, float height);
    static engine::Color LabelColor(ButtonStyle style);
    // The theme's pressed and disabled looks.
    static void ApplyFeedback(engine::Button& button);
};
