/*
 * Builds the curtain used between scenes: two gradient panels on one canvas, parked just outside
 * its top and bottom edges. Build puts a TransitionPrototype on the canvas object, hands it the
 * panels that MakePanel returns and passes the start flag on, so the component holds what it needs
 * to move them.
 */
#include "game/scenes/CurtainBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace {

constexpr engine::Color CURTAIN_TOP = engine::Color::Hex(0x0d2b4e);
constexpr engine::Color CURTAIN_BOTTOM = engine::Color::Hex(0x081a30);
constexpr engine::Color CURTAIN_EDGE = engine::Color::Hex(0xf2c14e);
constexpr float EDGE_HEIGHT = 6;

engine::Image* MakePanel(engine::GameObject* parent, const char* name, float edgeAnchorY) {
    using engine::RectDef;
    // y grows downward here, so 0 is the top edge and 1 the bottom. Anchor and pivot share one
    // point, which makes position {0, 0} mean flush against that edge.
    engine::Vec2 anchor{0.5f, edgeAnchorY};
    float height = engine::UI_HEIGHT / TransitionPrototype::PANEL_HEIGHT_DIVISOR;
    // Off-screen on its own side: the curtain starts open.
    float offset = edgeAnchorY == 0 ? -height : height;
    engine::Image* panel = engine::UiFactory::CreatePanel(
        parent, {.name = name,
                 .rect = {.anchorMin = anchor,
                          .anchorMax = anchor,
                          .pivot = anchor,
                          .position = {0, offset},
                          .size = {engine::UI_WIDTH, height}},
                 .sprite = {.fill = CURTAIN_TOP, .bottomFill = CURTAIN_BOTTOM},
                 .raycastTarget = true});
    // A gold rule along the edge where the two panels meet.
    float inner = edgeAnchorY == 0 ? 1.0f : 0.0f;
    // inner is the side opposite the anchor: 1, the lower side, for the top panel. Anchors from 0
    // to 1 across already span the panel, so the width adds 0.
    engine::UiFactory::CreatePanel(panel->gameObject(), {.name = "Edge",
                                                         .rect = {.anchorMin = {0, inner},
                                                                  .anchorMax = {1, inner},
                                                                  .pivot = {0.5f, inner},
                                                                  .size = {0, EDGE_HEIGHT}},
                                                         .sprite = {.fill = CURTAIN_EDGE},
                                                         .raycastTarget = false});
    return panel;
}

}  // namespace

TransitionPrototype* CurtainBuilder::Build(bool openOnStart) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Curtain", SORT_ORDER);
    auto* curtain = canvas->gameObject()->AddComponent<TransitionPrototype>();
    curtain->TopImage = MakePanel(canvas->gameObject(), "TopImage", 0);
    curtain->BottomImage = MakePanel(canvas->gameObject(), "BottomImage", 1);
    curtain->ActivateOnStart = openOnStart;
    return curtain;
}
