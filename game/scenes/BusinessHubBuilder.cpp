// Building the hub's business cards.
#include "game/scenes/BusinessHubBuilder.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/business/BusinessObject.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/business/SponsorLogoArt.h"
#include "game/ui/ShellWidgets.h"

#include <string>

using engine::GameObject;
using engine::RectDef;
using Names = BusinessHubNames;

namespace {

// The badge starts 12 below the card's top and ends at 80. The name label begins at BADGE_SIZE +
// 18 = 86, which leaves a gap of 6, so resizing the badge moves the name with it.
constexpr float BADGE_SIZE = 68;
// Used for both the pill's rectangle and its sprite, so the shape is always made for the height it
// is drawn at.
constexpr float PRICE_HEIGHT = 32;

// Creates the label without any text. The caller fills it in through the returned pointer, at once
// or later.
engine::Text* Label(GameObject* parent, const std::string& name, const RectDef& rect, float size,
                    engine::Color color, bool wrap) {
    return ShellWidgets::Label(
        parent,
        {.name = name, .rect = rect, .fontSize = size, .bold = true, .color = color, .wrap = wrap});
}

// A pill at the foot of the card: the price while for sale, the launched mark after.
GameObject* FootPill(GameObject* card, const char* name, engine::Color top, engine::Color bottom,
                     engine::Color textColour, const std::string& text) {
    // Both pills of a card use this same rectangle, so they cover each other and just one should
    // be active at a time. At 136 wide on a card of 168, a pill leaves 16 on either side.
    GameObject* pill = engine::UiFactory::CreatePanel(
                           card, {.name = name,
                                  .rect = RectDef::BottomCentre({0, 12}, {136, PRICE_HEIGHT}),
                                  .sprite = Theme::Pill(top, bottom, PRICE_HEIGHT),
                                  .raycastTarget = false})
                           ->gameObject();
    Label(pill, "Text", RectDef::Stretch(), Theme::TYPE_CAPTION + 2, textColour, false)->text =
        text;
    return pill;
}

// Builds one card and wires its business by hand. The order matters: the card is switched off, the
// button and its target are added, the business receives its fields, and the card is switched on
// as the last step.
BusinessObject* Card(GameObject* row, const BusinessDef& def, SponsorLogoArt& art, float height) {
    GameObject* card = ShellWidgets::Card(
        row, {.name = Names::CARD_PREFIX + std::to_string(def.BusinessLevel),
              .rect = RectDef::At({0, 0}, {}, {BusinessHubBuilder::CARD_WIDTH, height})});
    // Wired while inactive, so the business wakes with its fields set.
    card->SetActive(false);
    // Repeats the card's own size for the row's layout, so the two must be changed together.
    auto* element = card->AddComponent<engine::LayoutElement>();
    element->preferredWidth = BusinessHubBuilder::CARD_WIDTH;
    element->preferredHeight = height;
    engine::UiFactory::CreatePanel(card,
                                   {.name = "Badge",
                                    .rect = RectDef::TopCentre({0, 12}, {BADGE_SIZE, BADGE_SIZE}),
                                    .sprite = art.Logo(def.BusinessImage),
                                    .raycastTarget = false});
    auto* button = card->AddComponent<engine::Button>();
    // Relies on ShellWidgets::Card having made a child called "Face" with an Image on it. Neither
    // lookup is checked, so renaming that child would break every card.
    button->targetGraphic = card->Find("Face")->GetComponent<engine::Image>();
    ShellWidgets::ApplyFeedback(*button);
    // The business takes the button of its own object when it wakes.
    auto* business = card->AddComponent<BusinessObject>();
    business->BusinessLevel = def.BusinessLevel;
    business->BusinessName = def.BusinessName;
    business->BusinessImage = art.Logo(def.BusinessImage);
    business->DefaultBusinessLaunchCost = def.DefaultBusinessLaunchCost;
    // The box is 46 high and the label wraps, so a long business name can run on to another line.
    business->BusinessNameText =
        Label(card, "Name", RectDef::TopCentre({0, BADGE_SIZE + 18}, {152, 46}),
              Theme::TYPE_CAPTION + 2, Theme::TEXT, true);
    GameObject* price =
        FootPill(card, "Price", Theme::GOLD, Theme::GOLD_DARK, Theme::TEXT_DARK, "");
    // FootPill returns the pill and not its label, so the label is looked up again for the
    // business to write the price into.
    business->BusinessPriceText = price->GetComponentInChildren<engine::Text>(true);
    GameObject* launched =
        FootPill(card, "Launched", Theme::GREEN, Theme::GREEN_DARK, Theme::TEXT, "LAUNCHED");
    // A card starts out showing its price. The business holds the hidden mark so that it can show
    // it later.
    launched->SetActive(false);
    business->LaunchedMark = launched;
    card->SetActive(true);
    return business;
}

}  // namespace

// Returns before touching the parent when there is no catalogue, so no empty row is left behind.
std::vector<BusinessObject*> BusinessHubBuilder::BuildBusinessCards(GameObject& parent) {
    const auto* catalogue =
        engine::AssetDatabase::Find<BusinessObjectCatalogue>(BusinessObjectCatalogue::ASSET_NAME);
    if (!catalogue)
        return {};
    return BuildBusinessCards(parent, *catalogue);
}

// The returned pointers are components of the card objects, in the catalogue's order. They do not
// own the cards and are good just as long as those exist.
std::vector<BusinessObject*> BusinessHubBuilder::BuildBusinessCards(
    GameObject& parent, const BusinessObjectCatalogue& catalogue) {
    // One art component serves the whole row. It sits on the parent, outside the scrolling
    // content.
    auto* art = parent.AddComponent<SponsorLogoArt>();
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView(
        &parent, {.name = Names::ROW,
                  .axis = engine::Axis::Horizontal,
                  .padding = {Theme::SPACE_L, Theme::SPACE_L, 4, 8},
                  .spacing = Theme::SPACE_M - 4});
    GameObject* content = scroll->content->gameObject();
    // The 12 taken off is the row's last two paddings, 4 + 8, so a scroll view 200 high gets cards
    // of 188. Changing those paddings means changing this number.
    const float height = scroll->GetComponent<engine::RectTransform>()->size().y - 12;
    std::vector<BusinessObject*> cards;
    for (const BusinessDef& def : catalogue.businesses) {
        cards.push_back(Card(content, def, *art, height));
    }
    return cards;
}
