// Building the sponsor selection screen.
#include "game/scenes/SponsorScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/business/SponsorLogoArt.h"
#include "game/business/SponsorSelectionController.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"

#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = SponsorScreenNames;

namespace {

// The card ends at 100 + 512 = 612 and the actions start at 636, a gap of 24. ACTION_TOP is a
// number of its own, so it has to be moved by hand when the card's top or height changes.
constexpr float CARD_TOP = 100;
constexpr float CARD_WIDTH = 492;
constexpr float CARD_HEIGHT = 512;
constexpr float LOGO_SIZE = 196;
constexpr float LOGO_TOP = 30;
constexpr float ARROW_SIZE = 64;
// Leaves 28 on either side inside the 492 wide card.
constexpr float ROW_WIDTH = 436;
constexpr float ROW_HEIGHT = 78;
constexpr float ICON_SIZE = 46;
constexpr float ACTION_TOP = 636;
constexpr float ACTION_HEIGHT = 72;

// The two lines follow each other without a gap, 18 to 62 and 62 to 90, and end 10 above the card.
void Header(GameObject& panel) {
    ShellWidgets::CentredLine(&panel, "Title", RectDef::TopCentre({0, 18}, {CARD_WIDTH, 44}),
                              "Sign a sponsor", Theme::TYPE_TITLE, Theme::TEXT, true);
    ShellWidgets::CentredLine(&panel, "Line", RectDef::TopCentre({0, 62}, {CARD_WIDTH, 28}),
                              "Their signing money pays for your players.", Theme::TYPE_BODY,
                              Theme::TEXT_SOFT, false);
}

// Both arrows use this one function, and the flag, copied into the handler, decides which way a
// press goes. It must agree with the glyph and the side given by the caller, as nothing here
// compares them.
void Arrow(GameObject* card, const char* name, float x, const char* glyph,
           SponsorSelectionController* screen, bool right) {
    // Centres the arrow on the logo's height: 30 + (196 - 64) / 2 = 96 is its top, so its middle
    // is at 128, the same as the logo's.
    engine::Button* button = ShellWidgets::RoundButton(
        card, name,
        RectDef::TopCentre({x, LOGO_TOP + (LOGO_SIZE - ARROW_SIZE) / 2}, {ARROW_SIZE, ARROW_SIZE}),
        Theme::BLUE, Theme::BLUE_DARK);
    ShellWidgets::CentredLine(button->gameObject(), "Glyph", RectDef::Stretch({0, 0, 0, 6}), glyph,
                              44, Theme::TEXT, true);
    button->onClick.AddPersistentListener(
        [screen = Ref<SponsorSelectionController>(screen), right] {
            // Leaves quietly when the handle no longer leads to a screen.
            if (!screen)
                return;
            if (right) {
                screen->OnRightToggleButtonPressed();
            } else {
                screen->OnLeftToggleButtonPressed();
            }
        });
}

// Stacks three discs from back to front: a glow, a shadow and the logo itself. Just the last is
// returned, since the other two do not change with the sponsor. The glow is 28 wider and starts 14
// higher, which keeps it centred on the logo, while the shadow is pushed down to show beneath it.
engine::Image* Logo(GameObject* card) {
    engine::UiFactory::CreatePanel(
        card, {.name = "LogoGlow",
               .rect = RectDef::TopCentre({0, LOGO_TOP - 14}, {LOGO_SIZE + 28, LOGO_SIZE + 28}),
               .sprite = Theme::Circle(Theme::GOLD.WithAlpha(0.12f)),
               .raycastTarget = false});
    engine::UiFactory::CreatePanel(
        card, {.name = "LogoShadow",
               .rect = RectDef::TopCentre({0, LOGO_TOP + Theme::SHADOW_OFFSET * 2},
                                          {LOGO_SIZE, LOGO_SIZE}),
               .sprite = Theme::Circle(Theme::SHADOW),
               .raycastTarget = false});
    return engine::UiFactory::CreatePanel(
        card, {.name = Names::LOGO,
               .rect = RectDef::TopCentre({0, LOGO_TOP}, {LOGO_SIZE, LOGO_SIZE}),
               .sprite = Theme::Circle(Theme::CARD_INSET),
               .raycastTarget = false});
}

// One figure of the deal: an icon, what it is, and the amount.
engine::Text* StatRow(GameObject* card, const char* name, float y, const char* caption,
                      const char* valueName, engine::Color valueColour, bool coin) {
    // The row and the value inside it have separate names: the row is found as "MoneyRow", for
    // example, and the amount under valueName.
    GameObject* row = engine::UiFactory::CreatePanel(
                          card, {.name = name,
                                 .rect = RectDef::TopCentre({0, y}, {ROW_WIDTH, ROW_HEIGHT}),
                                 .sprite = Theme::Rounded(Theme::CARD_INSET, Theme::RADIUS_SMALL),
                                 .raycastTarget = false})
                          ->gameObject();
    const RectDef icon = RectDef::LeftMiddle({18, 0}, {ICON_SIZE, ICON_SIZE});
    // The flag affects the icon alone; the caption and the colour come from the caller and have to
    // match it.
    if (coin) {
        IconFactory::Coin(row, "Icon", icon, ICON_SIZE);
    } else {
        IconFactory::Fans(row, "Icon", icon, ICON_SIZE);
    }
    // The icon ends at 18 + 46 = 64, so text from 80 leaves 16 between them. The caption takes 12
    // to 34 and the value 34 to 68 of the row's 78, so a larger type size needs a higher row.
    ShellWidgets::Line(row, "Caption", RectDef::At({0, 0}, {80, 12}, {200, 22}), caption,
                       Theme::TYPE_CAPTION, Theme::TEXT_MUTED, true, engine::HAlign::Left);
    // Returned empty; the caller stores it on the screen, which supplies the amount.
    return ShellWidgets::Line(row, valueName, RectDef::At({0, 0}, {80, 34}, {330, 34}), "",
                              Theme::TYPE_NUMBER + 4, valueColour, true, engine::HAlign::Left);
}

// Fills the card from top to bottom and hands the screen the four parts that change with the
// sponsor: logo, name, money and fans.
void Card(GameObject& panel, SponsorSelectionController& screen) {
    GameObject* card = ShellWidgets::Card(
        &panel, {.name = Names::CARD,
                 .rect = RectDef::TopCentre({0, CARD_TOP}, {CARD_WIDTH, CARD_HEIGHT})});
    screen.sponsorImageField = Logo(card);
    // The arrow's centre lies 492 / 2 - 64 / 2 - 20 = 194 from the middle, which leaves 20 between
    // its outer edge at 226 and the card's edge at 246. The right arrow uses the same distance
    // with the opposite sign.
    Arrow(card, Names::LEFT_ARROW, -(CARD_WIDTH / 2 - ARROW_SIZE / 2 - 20), "\u2039", &screen,
          false);
    Arrow(card, Names::RIGHT_ARROW, CARD_WIDTH / 2 - ARROW_SIZE / 2 - 20, "\u203A", &screen, true);
    screen.sponsorNameTextField =
        ShellWidgets::CentredLine(card, Names::NAME, RectDef::TopCentre({0, 246}, {ROW_WIDTH, 44}),
                                  "", Theme::TYPE_HEADING, Theme::TEXT, true);
    engine::UiFactory::CreatePanel(card, {.name = "Divider",
                                          .rect = RectDef::TopCentre({0, 302}, {ROW_WIDTH, 2}),
                                          .sprite = {.fill = Theme::CARD_OUTLINE},
                                          .raycastTarget = false});
    // The rows take 322 to 400 and 412 to 490, 12 apart, which leaves 22 above the card's lower
    // edge at 512.
    screen.sponsorCostTextField =
        StatRow(card, "MoneyRow", 322, "SIGNING MONEY", Names::COST, Theme::GOLD, true);
    screen.sponsorFansRequiredTextField =
        StatRow(card, "FansRow", 412, "FANS NEEDED", Names::FANS, Theme::TEXT, false);
}

// The accept button, the buy-fans button and the locked notice occupy the same spot, so they are
// alternatives and one should show at a time. They are built with the accept button showing and
// the other two hidden, and the screen gets all three objects so that it can switch between them.
void Actions(GameObject& panel, SponsorSelectionController& screen) {
    GameObject* actions = engine::UiFactory::CreateUiObject(
        &panel, Names::ACCEPT_REJECT,
        RectDef::TopCentre({0, ACTION_TOP}, {CARD_WIDTH, ACTION_HEIGHT}));
    // The parent of all three, so hiding it clears the whole action area at once.
    screen.acceptRejectCanvas = actions;
    engine::Button* accept = ShellWidgets::PillButton(
        actions, {.name = Names::ACCEPT,
                  .rect = RectDef::TopCentre({0, 0}, {340, ACTION_HEIGHT}),
                  .label = "ACCEPT SPONSOR",
                  .labelSize = Theme::TYPE_BUTTON + 4,
                  .onClick = [target = Ref<SponsorSelectionController>(&screen)] {
                      if (target)
                          target->AcceptSponsor();
                  }});
    screen.acceptButton = accept->gameObject();
    engine::Button* buyFans =
        ShellWidgets::PillButton(actions, {.name = Names::BUY_FANS,
                                           .rect = RectDef::TopCentre({0, 0}, {340, ACTION_HEIGHT}),
                                           .label = "BUY FANS",
                                           .style = ButtonStyle::Gold});
    buyFans->gameObject()->SetActive(false);
    screen.buyFansButton = buyFans->gameObject();
    // At 60 high and 6 down, the notice sits in the middle of the 72 high area. It is a plain
    // panel that takes no pointer hits, so it does not act as a button.
    GameObject* locked =
        engine::UiFactory::CreatePanel(actions, {.name = Names::LOCKED,
                                                 .rect = RectDef::TopCentre({0, 6}, {400, 60}),
                                                 .sprite = Theme::Rounded(Theme::PILL, 30),
                                                 .raycastTarget = false})
            ->gameObject();
    ShellWidgets::CentredLine(locked, "Text", RectDef::Stretch({16, 16, 0, 0}),
                              "Win more fans to unlock this sponsor", Theme::TYPE_BODY,
                              Theme::TEXT_MUTED, true);
    // Hidden after its text has been added; the stored pointer is what brings it back.
    locked->SetActive(false);
    screen.lockedNotice = locked;
}

}  // namespace

// The controller and its logo art are added before the card and the actions, because those two
// write their widgets into the controller's fields and bind their handlers to it.
void BuildSponsorSelectionScreen(GameObject& panel) {
    auto* screen = panel.AddComponent<SponsorSelectionController>();
    screen->logoArt = panel.AddComponent<SponsorLogoArt>();
    Header(panel);
    Card(panel, *screen);
    Actions(panel, *screen);
}
