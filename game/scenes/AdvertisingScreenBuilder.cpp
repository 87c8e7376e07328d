// Building the campaign board.
#include "game/scenes/AdvertisingScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/business/MerchandiseAdCardHandler.h"
#include "game/business/MerchandiseAdvertisingManager.h"
#include "game/scenes/BusinessScreenParts.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ShellWidgets.h"

#include <array>
#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using Names = AdvertisingScreenNames;
using Parts = BusinessScreenParts;

namespace {

constexpr float WIDTH = 492;
constexpr float TAB_TOP = 92;
constexpr float TAB_WIDTH = 78;
constexpr float TAB_HEIGHT = 78;
// Tabs 78 wide at a step of 97 leave gaps of 19, and the five together span 4 * 97 + 78 = 466,
// inside the 492 of a card.
constexpr float TAB_STEP = 97;
// The tabs end at 92 + 78 = 170, which leaves 26 above the list.
constexpr float LIST_TOP = 196;
constexpr float CARD_HEIGHT = 118;
// The position is the channel number handed to SetAdMode, so the order here must match the board's
// button fields set in Tabs.
constexpr std::array<const char*, 5> TAB_CAPTIONS = {"Radio", "Print", "TV", "Mobile",
                                                     "Influencers"};

engine::Button* Tab(GameObject& panel, MerchandiseAdvertisingManager& board, int i) {
    // Offsets are measured from the panel's centre line: tab 2 sits at 0, tab 0 at -194 and tab 4
    // at 194.
    const float x = (static_cast<float>(i) - 2) * TAB_STEP;
    GameObject* holder = engine::UiFactory::CreateUiObject(
        &panel, Names::CHANNEL_TAB + std::to_string(i),
        RectDef::TopCentre({x, TAB_TOP}, {TAB_WIDTH, TAB_HEIGHT}));
    engine::Image* face = engine::UiFactory::CreatePanel(
        holder, {.name = "Face", .sprite = Theme::Rounded(Theme::TEXT, Theme::RADIUS_SMALL)});
    auto* button = holder->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The icon takes no pointer hits, so it doesn't come between the pointer and the button's own
    // face.
    engine::Image* icon = engine::UiFactory::CreatePanel(
        holder, {.name = "Icon",
                 .rect = RectDef::TopCentre({0, 8}, {40, 40}),
                 .sprite = Parts::ChannelIcons()[static_cast<size_t>(i)],
                 .raycastTarget = false});
    IconFactory::Megaphone(icon->gameObject(), "Megaphone", RectDef::At({0.5f, 0.5f}, {}, {}), 24);
    // Icons and captions are appended, not stored by index, so entry i belongs to tab i only while
    // the tabs are made in ascending order, once per board.
    board.AdButtonIcons.emplace_back(icon);
    board.AdButtonNames.emplace_back(Parts::Label(
        holder, "Caption", RectDef::TopCentre({0, 52}, {TAB_WIDTH, 22}),
        TAB_CAPTIONS[static_cast<size_t>(i)], Theme::TYPE_CAPTION, Theme::TEXT_DARK, true));
    // The channel is captured by value, and the board through a Ref that is tested on each click,
    // so a click after the board is gone does nothing.
    button->onClick.AddPersistentListener([target = Ref<MerchandiseAdvertisingManager>(&board), i] {
        if (target)
            target->SetAdMode(i);
    });
    return button;
}

void Tabs(GameObject& panel, MerchandiseAdvertisingManager& board) {
    std::array<engine::Button*, 5> tabs{};
    // Ascending order matters, because Tab appends to the board's icon and caption lists as it
    // goes.
    for (int i = 0; i < 5; ++i)
        tabs[static_cast<size_t>(i)] = Tab(panel, board, i);
    board.RadioAdsButton = tabs[0];
    board.PrintAdsButton = tabs[1];
    board.TVAdsButton = tabs[2];
    board.MobileAdsButton = tabs[3];
    board.InfluencersAdsButton = tabs[4];
    // Face and caption colours work as pairs, dark text on gold and the normal text colour on
    // slate, so change them together to keep captions readable.
    board.ActiveButtonColor = Theme::GOLD;
    board.InactiveButtonColor = Theme::SLATE;
    board.ActiveCaptionColor = Theme::TEXT_DARK;
    board.InactiveCaptionColor = Theme::TEXT;
}

void BuyButton(GameObject* card, MerchandiseAdCardHandler& view) {
    // The pill's own label stays empty because the price is a separate text, which the card's
    // handler reaches through AdCampaignCost.
    engine::Button* buy =
        ShellWidgets::PillButton(card, {.name = Names::BUY,
                                        .rect = RectDef::TopLeft({322, 16}, {156, 52}),
                                        .label = "",
                                        .style = ButtonStyle::Gold,
                                        .onClick = [target = Ref<MerchandiseAdCardHandler>(&view)] {
                                            if (target)
                                                target->OnAdvertiseButtonClick();
                                        }});
    view.functionalButton = buy->gameObject();
    view.AdCampaignCost =
        Parts::Label(buy->gameObject(), Names::COST, RectDef::Stretch({8, 8, 4, 8}), "",
                     Theme::TYPE_BUTTON - 2, Theme::TEXT_DARK, true);
}

void RunningState(GameObject* card, MerchandiseAdCardHandler& view) {
    // This block shares the buy button's column, 156 wide from x = 322, and overlaps it in height,
    // so only one of the two should be showing at a time.
    GameObject* running = engine::UiFactory::CreateUiObject(card, Names::RUNNING,
                                                            RectDef::TopLeft({322, 8}, {156, 70}));
    view.nonFunctionalButton = running;
    view.nonFunctionalButtonText =
        Parts::Label(running, Names::STATE, RectDef::TopLeft({0, 0}, {156, 26}), "Earning!",
                     Theme::TYPE_BODY, Theme::GREEN, true);
    view.CampaignTimeText =
        Parts::Label(running, Names::CLOCK, RectDef::TopLeft({0, 26}, {156, 28}), "00:00:00",
                     Theme::TYPE_NUMBER - 2, Theme::TEXT, true);
    // The rows stack inside the 70 high block: state from 0 to 26, clock from 26 to 54, bar from
    // 58 to 70.
    view.CampaignSlider = Parts::ProgressBar(running, RectDef::TopLeft({6, 58}, {144, 12}));
    // A new card starts in its buyable state, with the running block filled in but hidden behind
    // the button's turn.
    running->SetActive(false);
}

// Serves as the board's card template: called with a parent, it builds a complete card there and
// returns its handler. Name, price and rate start as empty texts.
MerchandiseAdCardHandler* MakeCard(GameObject& parent) {
    GameObject* holder = engine::UiFactory::CreateUiObject(
        &parent, Names::CARD, RectDef::TopLeft({0, 0}, {WIDTH, CARD_HEIGHT}));
    // The row takes 118 while the visible face is only 108 high, so the difference of 10 is the
    // gap between cards.
    holder->AddComponent<engine::LayoutElement>()->preferredHeight = CARD_HEIGHT;
    GameObject* card = ShellWidgets::Card(
        holder, {.name = "Face", .rect = RectDef::TopLeft({0, 0}, {WIDTH, CARD_HEIGHT - 10})});
    // The handler sits on the outer holder, not on the face, so the object that owns the layout
    // height also owns the card's behaviour.
    auto* view = holder->AddComponent<MerchandiseAdCardHandler>();
    view->MerchandiseSprite = engine::UiFactory::CreatePanel(
        card,
        {.name = "Picture", .rect = RectDef::TopLeft({14, 14}, {80, 80}), .raycastTarget = false});
    view->MerchandiseName = Parts::Label(card, "Name", RectDef::TopLeft({106, 14}, {210, 34}), "",
                                         Theme::TYPE_BODY, Theme::TEXT, true, engine::HAlign::Left);
    view->RewardPerSecondText =
        Parts::Label(card, Names::PER_SECOND, RectDef::TopLeft({106, 54}, {210, 34}), "",
                     Theme::TYPE_BODY - 2, Theme::GREEN, true, engine::HAlign::Left);
    // Both helpers write their widgets into the handler's fields, so the handler has to exist
    // before they run.
    BuyButton(card, *view);
    RunningState(card, *view);
    return view;
}

GameObject* CardList(GameObject& panel) {
    // Spacing is zero because each card already carries its own gap; adding some here would widen
    // it.
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView(
        &panel,
        {.name = Names::CARDS, .rect = RectDef::Stretch({24, 24, LIST_TOP, 12}), .spacing = 0});
    // Cards belong under the scrolling content; the scroll object itself is the fallback when it
    // has none.
    return scroll->content ? scroll->content->gameObject() : scroll->gameObject();
}

}  // namespace

void BuildAdvertisingScreen(GameObject& panel) {
    // Built hidden, so the board first wakes with every reference in place.
    panel.SetActive(false);
    GameObject* area = panel.parent();
    // The catalogue is looked up among the objects under the same parent, so it must be built
    // already. Without a parent or a match the board gets null.
    GameObject* catalogue = area ? area->Find(Names::CATALOGUE_PANEL) : nullptr;
    Parts::Title(panel, "Campaign board", "Campaigns pay you every second they run.");
    auto* board = panel.AddComponent<MerchandiseAdvertisingManager>();
    // The tabs fill the board's lists and button fields, so the component is added before them.
    Tabs(panel, *board);
    board->MerchAdCardHolderRef = CardList(panel);
    // A function stands in for a prefab here, so a card is made by calling it with its parent.
    board->MerchAdCardHandlerPrefab = &MakeCard;
    board->MerchandiseAdCampaignManager = &panel;
    // The panel is still inactive on return; the board wakes when somebody shows it.
    board->MerchandiseLaunchMenu = catalogue;
}
