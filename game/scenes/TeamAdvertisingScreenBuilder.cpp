// Building the team advertising screen.
#include "game/scenes/TeamAdvertisingScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/BusinessScreenParts.h"
#include "game/screens/team/TeamAdCardController.h"
#include "game/screens/team/TeamAdvertisingController.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = TeamAdvertisingScreenNames;
using Parts = BusinessScreenParts;

namespace {

// Lays out the team ads panel: a title, a card for the projected follower gain and a container for
// the channel cards. No channel card is made while building; the controller receives MakeCard as
// its template function and the container as the place for the results. MakeCard returns a card
// with empty texts and its references filled, and the buy button calls back into that card's own
// controller.
constexpr float WIDTH = 492;
constexpr float CARDS_TOP = 170;
constexpr float CARD_HEIGHT = 104;
constexpr float CARD_STEP = 114;

// The place comes from the number of children the parent has before the card is added: the first
// sits at 0, the third at 2 * 114 = 228, with 10 between cards. The parent must therefore hold
// nothing but these cards, or the rows shift.
TeamAdCardController* MakeCard(GameObject& parent) {
    const auto index = static_cast<float>(parent.childCount());
    GameObject* card = ShellWidgets::Card(
        &parent, {.name = "AdCard",
                  .rect = RectDef::TopCentre({0, index * CARD_STEP}, {WIDTH, CARD_HEIGHT})});
    auto* view = card->AddComponent<TeamAdCardController>();
    view->aDIcons = Parts::ChannelIcons();
    view->aDImage = engine::UiFactory::CreatePanel(
        card,
        {.name = "Icon", .rect = RectDef::TopLeft({16, 22}, {60, 60}), .raycastTarget = false});
    IconFactory::Fans(view->aDImage->gameObject(), "Fans", RectDef::At({0.5f, 0.5f}, {}, {}), 36);
    view->aDDescriptionField =
        Parts::Label(card, "Description", RectDef::TopLeft({90, 10}, {230, 84}), "",
                     Theme::TYPE_BODY - 3, Theme::TEXT, false, engine::HAlign::Left);
    engine::Button* buy =
        ShellWidgets::PillButton(card, {.name = Names::BUY,
                                        .rect = RectDef::TopLeft({330, 26}, {148, 52}),
                                        .label = "",
                                        .style = ButtonStyle::Gold,
                                        .onClick = [target = Ref<TeamAdCardController>(view)] {
                                            if (target)
                                                target->OnAdvertiseButtonClick();
                                        }});
    view->functionalButton = buy->gameObject();
    // The price is a child of the buy button, so hiding functionalButton hides the price with it.
    view->aDUnlockCostField =
        Parts::Label(buy->gameObject(), Names::PRICE, RectDef::Stretch({8, 8, 4, 8}), "",
                     Theme::TYPE_BUTTON - 2, Theme::TEXT_DARK, true);
    // Fills the same rectangle as the buy button, so the two are alternatives: the card starts
    // with the button shown and this state hidden.
    GameObject* bought =
        engine::UiFactory::CreatePanel(card, {.name = Names::BOUGHT,
                                              .rect = RectDef::TopLeft({330, 26}, {148, 52}),
                                              .sprite = Theme::Rounded(Theme::PILL, 26),
                                              .raycastTarget = false})
            ->gameObject();
    Parts::Label(bought, "Text", RectDef::Stretch(), "Advertised", Theme::TYPE_BODY, Theme::GREEN,
                 true);
    view->nonFunctionalButton = bought;
    bought->SetActive(false);
    return view;
}

}  // namespace

void BuildTeamAdvertisingScreen(GameObject& panel) {
    // Built hidden, so the screen first wakes with every reference in place.
    panel.SetActive(false);
    Parts::Title(panel, "Team Ads", "Promote your team to win more fans before the next match.");
    auto* screen = panel.AddComponent<TeamAdvertisingController>();
    GameObject* projected = ShellWidgets::Card(
        &panel, {.name = "ProjectedCard", .rect = RectDef::TopCentre({0, 88}, {WIDTH, 70})});
    screen->projectedFollowersGained =
        Parts::Label(projected, Names::PROJECTED, RectDef::Stretch({16, 16, 6, 6}), "",
                     Theme::TYPE_BODY, Theme::GOLD, true);
    // Room for five cards: 5 * 114 = 570, from 170 down to 740.
    screen->teamAdCardContentField = engine::UiFactory::CreateUiObject(
        &panel, Names::CARDS, RectDef::TopCentre({0, CARDS_TOP}, {WIDTH, 5 * CARD_STEP}));
    // The panel is still inactive on return; showing it is left to the caller.
    screen->teamAdCardPrefab = &MakeCard;
}
