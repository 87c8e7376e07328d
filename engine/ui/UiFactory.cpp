/*
 * Turns definition structs into widget objects with their components and children wired together.
 * Each object is made by CreateUiObject, which has Place copy the RectDef into its RectTransform;
 * images, labels and behaviour components are added on top. Fills, checkmarks and labels are not
 * raycast targets, so presses land on a graphic behind them, from which the UI system climbs to
 * the widget that handles them. CreateReorderableList builds on CreateScrollView and adds its list
 * to the content made there.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

Image* AddImage(GameObject& object, const Sprite& sprite, Color color, bool raycastTarget) {
    auto* image = object.AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Image* CreateImage(GameObject* parent, const std::string& name, const RectDef& rect,
                   const Sprite& sprite, bool raycastTarget = true) {
    GameObject* object = UiFactory::CreateUiObject(parent, name, rect);
    return AddImage(*object, sprite, Color{}, raycastTarget);
}

// Across the scrolling axis the group sizes the children and stretches them to fill; along it they
// keep their own size and the content grows to fit them. A vertical view thus controls widths and
// fits its height.
void ConfigureContent(LayoutGroup& group, const ScrollViewDef& def) {
    group.padding = def.padding;
    group.spacing = def.spacing;
    bool vertical = def.axis == Axis::Vertical;
    group.childControlWidth = vertical;
    group.childForceExpandWidth = vertical;
    group.childControlHeight = !vertical;
    group.childForceExpandHeight = !vertical;
    (vertical ? group.verticalFit : group.horizontalFit) = FitMode::PreferredSize;
}

}  // namespace

// The insets become an offset of the centre and a negative size. With left 10 and right 30 in a
// parent 200 wide, position.x is -10 and size.x is -40: the widget is 160 wide, centred at 90, and
// spans 10 to 170.
RectDef RectDef::Stretch(Padding inset) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .position = {(inset.left - inset.right) / 2, (inset.top - inset.bottom) / 2},
            .size = {-(inset.left + inset.right), -(inset.top + inset.bottom)}};
}

// Using one point as both anchor and pivot puts the widget's own matching point there: at (1, 0.5)
// the middle of its right edge meets the parent's, so no half-size has to be added to the offset.
RectDef RectDef::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .pivot = anchor,
            .position = position,
            .size = size};
}

RectDef RectDef::TopLeft(Vec2 offset, Vec2 size) {
    return At({0, 0}, offset, size);
}

RectDef RectDef::TopCentre(Vec2 offset, Vec2 size) {
    return At({0.5f, 0}, offset, size);
}

RectDef RectDef::Centre(Vec2 offset, Vec2 size) {
    return At({0.5f, 0.5f}, offset, size);
}

RectDef RectDef::LeftMiddle(Vec2 offset, Vec2 size) {
    return At({0, 0.5f}, offset, size);
}

// x is negated because UI x runs rightwards: an offset of 16 leaves a gap of 16 inside the right
// edge.
RectDef RectDef::RightMiddle(Vec2 offset, Vec2 size) {
    return At({1, 0.5f}, {-offset.x, offset.y}, size);
}

RectDef RectDef::BottomCentre(Vec2 offset, Vec2 size) {
    return At({0.5f, 1}, {offset.x, -offset.y}, size);
}

void UiFactory::Place(GameObject& object, const RectDef& rect) {
    // Reuses a RectTransform the object already has, so an existing widget can be placed again
    // without gaining a second one.
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt)
        rt = object.AddComponent<RectTransform>();
    rt->SetAnchors(rect.anchorMin, rect.anchorMax);
    rt->pivot = rect.pivot;
    rt->sizeDelta = rect.size;
    rt->SetAnchoredPosition(rect.position);
}

GameObject* UiFactory::CreateUiObject(GameObject* parent, const std::string& name,
                                      const RectDef& rect) {
    GameObject* object = GameObject::Create(name, parent);
    Place(*object, rect);
    return object;
}

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortOrder, GameObject* parent) {
    GameObject* object = CreateUiObject(parent, name, RectDef::Stretch());
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->overrideSorting = parent != nullptr;
    return canvas;
}

Image* UiFactory::CreatePanel(GameObject* parent, const PanelDef& def) {
    GameObject* object = CreateUiObject(parent, def.name, def.rect);
    return AddImage(*object, def.sprite, def.color, def.raycastTarget);
}

Text* UiFactory::CreateText(GameObject* parent, const TextDef& def) {
    GameObject* object = CreateUiObject(parent, def.name, def.rect);
    auto* text = object->AddComponent<Text>();
    text->text = def.text;
    text->fontSize = def.fontSize;
    text->bold = def.bold;
    text->color = def.color;
    text->alignment = def.alignment;
    text->verticalAlignment = def.verticalAlignment;
    text->wrap = def.wrap;
    text->overflow = def.overflow;
    return text;
}

Button* UiFactory::CreateButton(GameObject* parent, const ButtonDef& def) {
    GameObject* object = CreateUiObject(parent, def.name, def.rect);
    AddImage(*object, def.sprite, def.color, true);
    auto* button = object->AddComponent<Button>();
    button->SetInteractable(def.interactable);
    if (def.onClick)
        button->onClick.AddPersistentListener(def.onClick);
    // The label fills the button, as its rect is left at the stretched default. Text turns its own
    // raycastTarget off, so a press on the label reaches the button's image.
    if (!def.label.empty()) {
        CreateText(object, {.name = "Label",
                            .text = def.label,
                            .fontSize = def.labelSize,
                            .bold = def.labelBold,
                            .color = def.labelColor});
    }
    return button;
}

Slider* UiFactory::CreateSlider(GameObject* parent, const SliderDef& def) {
    GameObject* object = CreateUiObject(parent, def.name, def.rect);
    CreateImage(object, "Background", RectDef::Stretch(), def.background);
    GameObject* area = CreateUiObject(object, "Fill Area", RectDef::Stretch());
    // Not a raycast target, so a press over the filled part lands on the background, as it does
    // over the rest.
    Image* fill = CreateImage(area, "Fill", RectDef::Stretch(), def.fill, false);
    auto* slider = object->AddComponent<Slider>();
    slider->targetGraphic = fill;
    slider->fillRect = fill->rectTransform();
    if (def.handleSize.x > 0 && def.handleSize.y > 0) {
        GameObject* handleArea = CreateUiObject(object, "Handle Area", RectDef::Stretch());
        RectDef at{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {def.handleSize.x, 0}};
        Image* handle = CreateImage(handleArea, "Handle", at, def.handle);
        slider->handleRect = handle->rectTransform();
        slider->targetGraphic = handle;
    }
    slider->wholeNumbers = def.wholeNumbers;
    slider->SetMinValue(def.minValue);
    slider->SetMaxValue(def.maxValue);
    slider->SetValueWithoutNotify(def.value);
    slider->SetInteractable(def.interactable);
    return slider;
}

Toggle* UiFactory::CreateToggle(GameObject* parent, const ToggleDef& def) {
    GameObject* object = CreateUiObject(parent, def.name, def.rect);
    Image* box = CreateImage(object, "Background", RectDef::Stretch(), def.box);
    Image* check = CreateImage(box->gameObject(), "Checkmark", RectDef::Stretch(Padding::All(8)),
                               def.checkmark, false);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(def.isOn);
    // A Toggle starts on, so with isOn true the call above returns early and leaves the checkmark
    // alone; this line sets it in both cases.
    check->SetEnabled(def.isOn);
    // Joined last, once its state is set: a toggle that is on switches the group's others off.
    // Three created with isOn true leave just the third on.
    if (def.group)
        toggle->SetGroup(def.group);
    return toggle;
}

ScrollRect* UiFactory::CreateScrollView(GameObject* parent, const ScrollViewDef& def) {
    Image* root = CreateImage(parent, def.name, def.rect, def.background);
    GameObject* view = root->gameObject();
    // The fill has zero alpha, yet the image is a raycast target, so presses in the gaps between
    // elements land here and climb to the scroll view.
    Image* viewport =
        CreateImage(view, "Viewport", RectDef::Stretch(), Sprite{.fill = {0, 0, 0, 0}});
    viewport->gameObject()->AddComponent<RectMask>();
    bool vertical = def.axis == Axis::Vertical;
    // The content is pinned to the edge where scrolling starts and spans the other axis. A
    // vertical one has its pivot on the top edge, so it grows downwards as its height is fitted.
    RectDef contentRect =
        vertical
            ? RectDef{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 0}}
            : RectDef{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {0, 0}};
    GameObject* content = CreateUiObject(viewport->gameObject(), "Content", contentRect);
    LayoutGroup* group =
        vertical ? static_cast<LayoutGroup*>(content->AddComponent<VerticalLayoutGroup>())
                 : content->AddComponent<HorizontalLayoutGroup>();
    ConfigureContent(*group, def);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    scroll->viewport = viewport->rectTransform();
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    return scroll;
}

ReorderableList* UiFactory::CreateReorderableList(GameObject* parent, const ScrollViewDef& def) {
    ScrollRect* scroll = CreateScrollView(parent, def);
    RectTransform* content = scroll->content.Get();
    // On the content, so it is asked before the scroll view when a drag starts on an element.
    auto* list = content->gameObject()->AddComponent<ReorderableList>();
    list->content = content;
    // The outer view rather than the content, whose rectangle moves and changes length.
    list->dropArea = scroll->GetComponent<RectTransform>();
    return list;
}

}  // namespace engine
