// The home hub's layout: the club card, the business cards, the merchandise card and the play
// button.
#include "game/scenes/HubScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/business/HubEconomyController.h"
#include "game/scenes/BusinessHubBuilder.h"
#include "game/scenes/MenuNavigationBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/IconFactory.h"
#include "game/ui/PulseEffect.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <functional>
#include <string>

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::UiFactory;
using Names = MenuSceneNames;

namespace {

// Adds one wide card that can be pressed anywhere on its face. The index counts slots of 94, a
// card's 82 and a gap of 12, down from 232, and may be a fraction to fit between slots.
void BusinessCard(GameObject& panel, float index, const char* title, const char* line,
                  IconFactory::Maker icon, Color badge, std::function<void()> onPress) {
    float y = 232 + index * 94;
    GameObject* card = ShellWidgets::Card(&panel, {.name = std::string("Business") + title,
                                                   .rect = RectDef::TopCentre({0, y}, {492, 82})});
    // The ring is the badge's own colour moved 40% towards the text colour, so a new badge colour
    // brings a matching ring.
    Image* circle = ShellWidgets::Badge(card, "Badge", RectDef::LeftMiddle({14, 0}, {56, 56}),
                                        badge, Color::Lerp(badge, Theme::TEXT, 0.4f));
    icon(circle->gameObject(), "Icon", RectDef::Centre({0, 0}, {0, 0}), 34);
    ShellWidgets::Caption(card, "Title", RectDef::TopLeft({84, 12}, {340, 30}), title,
                          Theme::TYPE_BODY + 2, Theme::TEXT, true);
    ShellWidgets::Caption(card, "Line", RectDef::TopLeft({84, 42}, {360, 28}), line,
                          Theme::TYPE_CAPTION + 1, Theme::TEXT_SOFT);
    ShellWidgets::Caption(card, "Chevron", RectDef::RightMiddle({16, 0}, {24, 40}), "\u203A", 34,
                          Theme::GOLD, true, engine::HAlign::Center);
    auto* button = card->AddComponent<Button>();
    // Relies on the card having a child named "Face" with an Image; the result of Find is used
    // straight away.
    button->targetGraphic = card->Find("Face")->GetComponent<Image>();
    ShellWidgets::ApplyFeedback(*button);
    // onPress is empty after this move, so anything else that needs it must come earlier.
    button->onClick.AddPersistentListener(std::move(onPress));
}

// Fixed text only, so no pointers are handed back. The badge ends at 20 + 116 = 136 and the text
// starts at 156; its 316 width ends at 472, leaving the same margin of 20 on the right of the 492
// card.
void HubHeader(GameObject& panel) {
    GameObject* hero = ShellWidgets::Card(
        &panel, {.name = "ClubCard", .rect = RectDef::TopCentre({0, 16}, {492, 172})});
    Image* badge = ShellWidgets::Badge(hero, "Badge", RectDef::LeftMiddle({20, 0}, {116, 116}),
                                       Theme::PITCH, Theme::GOLD);
    IconFactory::BatAndBall(badge->gameObject(), "Icon", RectDef::Centre({0, 0}, {0, 0}), 84);
    ShellWidgets::Caption(hero, "Kicker", RectDef::TopLeft({156, 30}, {300, 22}), "YOUR CLUB",
                          Theme::TYPE_CAPTION, Theme::GOLD, true);
    ShellWidgets::Caption(hero, "Title", RectDef::TopLeft({156, 54}, {316, 42}), "Club HQ",
                          Theme::TYPE_TITLE, Theme::TEXT, true);
    ShellWidgets::Caption(hero, "Line", RectDef::TopLeft({156, 100}, {316, 52}),
                          "Grow your fans, run your businesses and chase the title.", 17,
                          Theme::TEXT_SOFT);
}

// Centres the glow on the button: 584 + 54 and 600 + 38 are both 638, with 25 to spare on either
// side. Move or resize one and the other has to follow.
Button* HubPlayButton(GameObject& panel) {
    GameObject* glow =
        ShellWidgets::Decoration(&panel, "PlayGlow", RectDef::TopCentre({0, 584}, {430, 108}),
                                 Theme::Circle(Theme::GREEN.WithAlpha(0.22f)))
            ->gameObject();
    // The glow reaches past the button, and without this it could catch presses meant for what
    // lies around or under it.
    glow->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* pulse = glow->AddComponent<PulseEffect>();
    // At its widest the glow is 430 * 1.1 = 473, still narrower than the 492 of the cards.
    pulse->toScale = 1.1f;
    pulse->fromAlpha = 1;
    pulse->seconds = 1.4f;
    pulse->pulses = 3;
    Button* play =
        ShellWidgets::PillButton(&panel, {.name = Names::PLAY_BUTTON,
                                          .rect = RectDef::TopCentre({0, 600}, {380, 76}),
                                          .label = "PLAY MATCH",
                                          .labelSize = 30,
                                          .onClick = [] { MenuNavigationBuilder::PressTab(2); }});
    ShellWidgets::Caption(&panel, "PlayLine", RectDef::TopCentre({0, 692}, {460, 26}),
                          "Seven matches. Eight nations. One title.", Theme::TYPE_CAPTION + 1,
                          Theme::TEXT_MUTED, false, engine::HAlign::Center);
    return play;
}

// What the club can buy next, under the businesses and products it names, and what the
// campaigns pay, under the play button.
void HubEconomyLines(GameObject& panel) {
    // The controller lives on the panel and gets two empty texts to fill. The "next" line at 548
    // to 574 fits between the merchandise card, which ends at 539.6, and the glow, which starts at
    // 584; the income line at 720 follows the play line, which ends at 718.
    auto* economy = panel.AddComponent<HubEconomyController>();
    economy->incomeText = ShellWidgets::Caption(
        &panel, Names::HUB_INCOME, RectDef::TopCentre({0, 720}, {492, 26}), "",
        Theme::TYPE_CAPTION + 2, Theme::GOLD, true, engine::HAlign::Center);
    economy->nextText = ShellWidgets::Caption(
        &panel, Names::HUB_NEXT, RectDef::TopCentre({0, 548}, {492, 26}), "",
        Theme::TYPE_CAPTION + 1, Theme::TEXT_SOFT, false, engine::HAlign::Center);
}

}  // namespace

// Lays the hub out from top to bottom at fixed heights: club card 16 to 188, label 200 to 224,
// business row 232 to 432, merchandise card, play button, then the economy lines. Nothing moves to
// make room, so a taller part needs new positions for those below it.
void BuildHubScreen(GameObject& panel) {
    HubHeader(panel);
    ShellWidgets::Caption(&panel, "BusinessesLabel",
                          RectDef::TopLeft({Theme::SPACE_L, 200}, {300, 24}), "BUSINESSES",
                          Theme::TYPE_CAPTION, Theme::TEXT_MUTED, true);
    GameObject* row =
        UiFactory::CreateUiObject(&panel, "Businesses", RectDef::TopCentre({0, 232}, {540, 200}));
    // The returned list is not needed here. Without a loaded catalogue the row stays empty and its
    // space is left blank.
    BusinessHubBuilder::BuildBusinessCards(*row);
    // Slot 2.4 puts the card at 232 + 2.4 * 94 = 457.6, which is 25.6 below the end of the
    // business row.
    BusinessCard(panel, 2.4f, "Merchandise", "Products that sell after every match.",
                 &IconFactory::ShoppingBag, Theme::GREEN_DARK,
                 [] { MenuNavigationBuilder::PressTab(3); });
    HubPlayButton(panel);
    HubEconomyLines(panel);
}
