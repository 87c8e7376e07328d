// The feature screen's layout, filled from its definition.
#include "game/scenes/FeatureScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectDef;

namespace {

void ScreenTitle(GameObject& panel, const char* title) {
    ShellWidgets::Caption(&panel, "Title", RectDef::TopLeft({Theme::SPACE_L, 18}, {400, 44}), title,
                          Theme::TYPE_TITLE, Theme::TEXT, true);
}

void HeroCard(GameObject& panel, const FeatureScreenDef& def) {
    GameObject* card = ShellWidgets::Card(
        &panel, {.name = "HeroCard", .rect = RectDef::TopCentre({0, 78}, {492, 300})});
    // One colour per definition is enough: the second is the first moved 45% of the way to the
    // text colour.
    Image* badge = ShellWidgets::Badge(card, "Badge", RectDef::TopCentre({0, 28}, {120, 120}),
                                       def.badge, Color::Lerp(def.badge, Theme::TEXT, 0.45f));
    // def.icon is called without a check, so a definition has to supply a maker.
    def.icon(badge->gameObject(), "Icon", RectDef::Centre({0, 0}, {0, 0}), 66);
    ShellWidgets::Caption(card, "Heading", RectDef::TopCentre({0, 164}, {440, 40}), def.heading,
                          Theme::TYPE_HEADING, Theme::GOLD, true, engine::HAlign::Center);
    ShellWidgets::Caption(card, "Line", RectDef::TopCentre({0, 208}, {430, 70}), def.line,
                          Theme::TYPE_BODY, Theme::TEXT_SOFT, false, engine::HAlign::Center);
}

void PointRow(GameObject& panel, int index, const char* text) {
    // Rows step by 84 and cards are 70 high, leaving 14 between them: index 0 starts at 402, 1 at
    // 486 and 2 at 570, which ends at 640. The hero card ends at 78 + 300 = 378, so the first row
    // clears it by 24.
    float y = 402 + static_cast<float>(index) * 84;
    GameObject* row = ShellWidgets::Card(&panel, {.name = "Point" + std::to_string(index),
                                                  .rect = RectDef::TopCentre({0, y}, {492, 70})});
    Image* tick = ShellWidgets::Badge(row, "Tick", RectDef::LeftMiddle({18, 0}, {36, 36}),
                                      Theme::GREEN, Theme::GREEN_DARK);
    ShellWidgets::Caption(tick->gameObject(), "Glyph", RectDef::Stretch(), "\u2713", 20,
                          Theme::TEXT, true, engine::HAlign::Center);
    // The left inset of 70 keeps the text off the tick, which ends at 18 + 36 = 54.
    ShellWidgets::Caption(row, "Text", RectDef::Stretch({70, 18, 8, 8}), text, 18, Theme::TEXT);
}

}  // namespace

void FeatureScreenBuilder::Build(GameObject& panel, const FeatureScreenDef& def) {
    ScreenTitle(panel, def.title);
    HeroCard(panel, def);
    // The index sets both the row's place on the panel and its name, Point0 to Point2.
    for (size_t i = 0; i < def.points.size(); ++i)
        PointRow(panel, static_cast<int>(i), def.points[i]);
}
