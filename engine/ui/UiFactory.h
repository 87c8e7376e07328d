// Builds common widgets from small definition structs, so scene builders read like scene data:
// UiFactory::CreateButton(panel, {.name = "Ok", .rect = RectDef::At(...), .label = "OK"}).
#pragma once

#include "engine/text/TextTypes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <string>

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class ReorderableList;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

// Where a widget sits in its parent (UI space: (0, 0) is the top-left, y runs down).
struct RectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    // With stretched anchors, the size less the anchors' span (negative insets).
    Vec2 size{100, 100};

    // Fills the parent less an inset on each side.
    static RectDef Stretch(Padding inset = {});
    // Anchor and pivot at one point of the parent ((0.5, 0.5) is the centre), offset by `position`.
    static RectDef At(Vec2 anchor, Vec2 position, Vec2 size);

    // At a named point of the parent. The offset runs inward from the edges the point lies on:
    // rightwards and down from the top-left, leftwards from the right edge, up from the bottom.
    static RectDef TopLeft(Vec2 offset, Vec2 size);
    static RectDef TopCentre(Vec2 offset, Vec2 size);
    static RectDef Centre(Vec2 offset, Vec2 size);
    static RectDef LeftMiddle(Vec2 offset, Vec2 size);
    static RectDef RightMiddle(Vec2 offset, Vec2 size);
    static RectDef BottomCentre(Vec2 offset, Vec2 size);
};

struct PanelDef {
    std::string name = "Panel";
    RectDef rect = RectDef::Stretch();
    Sprite sprite{};
    Color color{};
    bool raycastTarget = true;
};

struct TextDef {
    std::string name = "Text";
    RectDef rect = RectDef::Stretch();
    std::string text{};
    float fontSize = 24;
    bool bold = false;
    Color color{0, 0, 0, 1};
    HAlign alignment = HAlign::Center;
    VAlign verticalAlignment = VAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::ShrinkToFit;
};

struct ButtonDef {
    std::string name = "Button";
    RectDef rect{};
    Sprite sprite{.cornerRadius = 12};
    Color color{};
    // A child label named "Label" when not empty.
    std::string label{};
    float labelSize = 24;
    bool labelBold = true;
    Color labelColor{0, 0, 0, 1};
    bool interactable = true;
    // Bound as the layout's listener, which RemoveAllListeners keeps.
    std::function<void()> onClick{};
};

struct SliderDef {
    std::string name = "Slider";
    RectDef rect{.size = {300, 24}};
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    // Display bars are not interactable.
    bool interactable = true;
    Sprite background{.fill = {0.2f, 0.2f, 0.2f, 1}, .cornerRadius = 6};
    Sprite fill{.fill = {0.2f, 0.7f, 0.3f, 1}, .cornerRadius = 6};
    // A handle of this size when both sides are above zero.
    Vec2 handleSize{};
    Sprite handle{.shape = SpriteShape::Ellipse};
};

struct ToggleDef {
    std::string name = "Toggle";
    RectDef rect{.size = {48, 48}};
    bool isOn = true;
    Sprite box{.cornerRadius = 8};
    Sprite checkmark{.fill = {0.2f, 0.7f, 0.3f, 1}, .cornerRadius = 4};
    ToggleGroup* group = nullptr;
};

struct ScrollViewDef {
    std::string name = "ScrollView";
    RectDef rect = RectDef::Stretch();
    // A vertical view stacks its content in a column, a horizontal one in a row.
    Axis axis = Axis::Vertical;
    Sprite background{.fill = {0, 0, 0, 0}};
    Padding padding{};
    float spacing = 0;
};

class UiFactory {
  public:
    // An object with a RectTransform placed by `rect`; at the scene's root when parent is null.
    static GameObject* CreateUiObject(GameObject* parent, const std::string& name,
                                      const RectDef& rect);
    // A root canvas filling the screen (or, with a parent, a canvas filling the parent).
    static Canvas* CreateCanvas(const std::string& name, int sortOrder,
                                GameObject* parent = nullptr);
    static Image* CreatePanel(GameObject* parent, const PanelDef& def);
    static Text* CreateText(GameObject* parent, const TextDef& def);
    static Button* CreateButton(GameObject* parent, const ButtonDef& def);
    // Children: "Background", "Fill Area"/"Fill", and "Handle Area"/"Handle" with a handle.
    static Slider* CreateSlider(GameObject* parent, const SliderDef& def);
    // Children: "Background" and "Checkmark".
    static Toggle* CreateToggle(GameObject* parent, const ToggleDef& def);
    // Children: "Viewport" (clipping) and under it "Content", a layout group that sizes itself
    // to what is put in it.
    static ScrollRect* CreateScrollView(GameObject* parent, const ScrollViewDef& def);
    // A scroll view whose content is also a reorderable list.
    static ReorderableList* CreateReorderableList(GameObject* parent, const ScrollViewDef& def);

    static void Place(GameObject& object, const RectDef& rect);
};

}  // namespace engine
