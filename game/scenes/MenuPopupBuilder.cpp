// The popup canvas above every screen (the blocker, the dialog box and the confirmation box) and
// the particle canvas above it.
#include "game/scenes/MenuPopupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/MenuScene.h"
#include "game/ui/IconFactory.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/PopupController.h"
#include "game/ui/ShellTypes.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIParticleFXManager.h"

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::RectDef;
using engine::Ref;
using engine::Text;
using engine::UiFactory;
using Names = MenuSceneNames;

namespace {

// `enter` and `escape`: whether the key answers the dialog with this button.
Button* DialogButton(GameObject* row, const char* name, const char* label, ButtonStyle style,
                     float width, bool enter, bool escape) {
    // The label is only a starting text, and no listener is added here; each caller attaches what
    // its button does.
    Button* button = ShellWidgets::PillButton(row, {.name = name,
                                                    .rect = RectDef::Centre({0, 0}, {width, 58}),
                                                    .label = label,
                                                    .style = style});
    button->pressedByEnter = enter;
    button->pressedByEscape = escape;
    // The row's layout group is told not to stretch its children, so the size is given again as
    // the preferred one for it to use.
    auto* element = button->gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = 58;
    return button;
}

// Centres whatever buttons it is given, 12 apart. The confirmation pair takes 200 + 12 + 200 = 412
// of the 428 available.
GameObject* ButtonRow(GameObject* card) {
    GameObject* row =
        UiFactory::CreateUiObject(card, "Buttons", RectDef::BottomCentre({0, 26}, {428, 58}));
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row;
}

// The frame shared by both boxes. The ribbon is 40 high and starts 20 above the card, so it
// straddles the top edge. The card is returned hidden, and the callers go on adding to it in that
// state.
GameObject* BoxCard(GameObject* root, const char* name, float height) {
    GameObject* card =
        ShellWidgets::Card(root, {.name = name, .rect = RectDef::Centre({0, -10}, {472, height})});
    ShellWidgets::Decoration(card, "Ribbon", RectDef::TopCentre({0, -20}, {92, 40}),
                             Theme::Pill(Theme::GOLD, Theme::GOLD_DARK, 40));
    // Finds the ribbon by the name given just above, so the two must change together.
    IconFactory::Coin(card->Find("Ribbon"), "Coin", RectDef::Centre({0, 0}, {0, 0}), 30);
    card->SetActive(false);
    return card;
}

// Builds one card for every kind of dialog and gives the controller its parts; header and message
// stay empty until there is something to say. The five buttons and their gaps would take 860 in a
// row of 428, so they are alternatives and not a set to show whole.
void BuildDialogBox(PopupController& popup, GameObject* root) {
    GameObject* card = BoxCard(root, Names::DIALOG_BOX, 310);
    popup.dialogCanvas = card;
    popup.DisplayDBHeaderMessageText =
        ShellWidgets::Caption(card, "DialogHeader", RectDef::TopCentre({0, 32}, {420, 40}), "",
                              Theme::TYPE_HEADING, Theme::GOLD, true, engine::HAlign::Center);
    // The insets of 84 and 98 keep the message clear of the header, which ends 32 + 40 = 72 from
    // the top, and of the buttons, which reach 26 + 58 = 84 from the bottom.
    popup.dialogMessage =
        ShellWidgets::Caption(card, "DialogMessage", RectDef::Stretch({32, 32, 84, 98}), "",
                              Theme::TYPE_BODY + 1, Theme::TEXT, false, engine::HAlign::Center);
    popup.dialogMessage->verticalAlignment = engine::VAlign::Middle;
    GameObject* row = ButtonRow(card);
    // The listeners hold a Ref and test it, so a press after the controller is gone does nothing.
    Ref<PopupController> self(&popup);
    auto close = [self] {
        if (self)
            self->ToggleOffDisplayDialog();
    };
    // Gets no listener here: BuildMenuScene passes the popup to
    // StoreScreenBuilder::BindStoreButton once the store is known.
    Button* store = DialogButton(row, "StoreButton", "Store", ButtonStyle::Gold, 128, false, false);
    popup.iAPButton = store->gameObject();
    // In an advert offer Enter takes Watch Ad and Escape takes Close, while a lone OK answers to
    // both keys. Buttons that share a key should not be on screen together.
    popup.WatchAdsDialogBoxButton =
        DialogButton(row, "WatchAdButton", "Watch Ad", ButtonStyle::Primary, 156, true, false);
    popup.GeneralCloseDialogBoxButton =
        DialogButton(row, "CloseButton", "OK", ButtonStyle::Blue, 200, true, true);
    popup.WatchAdsCloseDialogBoxButton =
        DialogButton(row, "NoThanksButton", "Close", ButtonStyle::Secondary, 128, false, true);
    popup.NoAdAvailableCloseDialogBoxButton =
        DialogButton(row, "NoAdCloseButton", "OK", ButtonStyle::Blue, 200, true, true);
    // Only the three buttons that merely dismiss the dialog are bound here; Store and Watch Ad do
    // more than close it.
    for (Button* button :
         {popup.GeneralCloseDialogBoxButton.Get(), popup.WatchAdsCloseDialogBoxButton.Get(),
          popup.NoAdAvailableCloseDialogBoxButton.Get()}) {
        button->onClick.AddPersistentListener(close);
    }
    popup.NoAdAvailableCloseDialogBoxButton->gameObject()->SetActive(false);
}

// Taller than the dialog box to leave room for an optional picture, which starts hidden. The
// controller gets two message positions, one for each case.
void BuildConfirmationBox(PopupController& popup, GameObject* root) {
    GameObject* card = BoxCard(root, Names::CONFIRMATION_BOX, 390);
    popup.confirmationCanvas = card;
    popup.ConfirmationDBHeaderMessageText =
        ShellWidgets::Caption(card, "ConfirmationHeader", RectDef::TopCentre({0, 32}, {420, 40}),
                              "", Theme::TYPE_HEADING, Theme::GOLD, true, engine::HAlign::Center);
    Image* picture = ShellWidgets::Decoration(card, "ConfirmationPicture",
                                              RectDef::TopCentre({0, 84}, {104, 104}), {});
    picture->gameObject()->SetActive(false);
    popup.ImageToShow = picture;
    // Must match the rectangle the message is created with below, or the text would shift the
    // first time the default position is applied.
    popup.DefaultMessagePosition = {0, -6};
    // Measured down from the card's middle, at 195 of 390. The message is 112 high, so at 52 it
    // spans 191 to 303: just under the picture, which ends at 188, and just above the buttons,
    // which begin at 306.
    popup.MessagePositionWhenImageIsOn = {0, 52};
    Text* message =
        ShellWidgets::Caption(card, "ConfirmationMessage", RectDef::Centre({0, -6}, {420, 112}), "",
                              Theme::TYPE_BODY + 1, Theme::TEXT, false, engine::HAlign::Center);
    message->verticalAlignment = engine::VAlign::Middle;
    popup.confirmationMessage = message;
    GameObject* row = ButtonRow(card);
    Ref<PopupController> self(&popup);
    // Added first, so it stands to the left in the row. Escape gives the negative answer and Enter
    // the positive one.
    Button* negative =
        DialogButton(row, "NegativeButton", "No", ButtonStyle::Secondary, 200, false, true);
    negative->onClick.AddPersistentListener([self] {
        if (self)
            self->NegativeResponse();
    });
    Button* positive =
        DialogButton(row, "PositiveButton", "Yes", ButtonStyle::Primary, 200, true, false);
    positive->onClick.AddPersistentListener([self] {
        if (self)
            self->PositiveResponse();
    });
    popup.NegativeReponseButton = negative;
    popup.PositiveReponseButton = positive;
    // The labels are kept so that a question can bring its own words, as MenuEscape does with Quit
    // and Stay. The lookup is unchecked and needs PillButton to make a child called Label that has
    // a Text.
    popup.negativeResponseMessageText = negative->gameObject()->Find("Label")->GetComponent<Text>();
    popup.positiveResponseMessageText = positive->gameObject()->Find("Label")->GetComponent<Text>();
}

}  // namespace

// The controller sits on the canvas root, which stays active; only the blocker and the two cards
// inside it are hidden. It is returned so that the scene can bind the store button.
PopupController* MenuPopupBuilder::BuildPopups() {
    GameObject* root =
        UiFactory::CreateCanvas(Names::POPUP_CANVAS, Theme::LAYER_POPUPS)->gameObject();
    auto* popup = root->AddComponent<PopupController>();
    // Created before the cards so that it lies behind them and covers only what is below the
    // popup.
    Image* blocker = UiFactory::CreatePanel(
        root, {.name = Names::BLOCKING_PANEL, .sprite = {.fill = Theme::BLOCKER}});
    blocker->gameObject()->SetActive(false);
    popup->blockingPanel = blocker->gameObject();
    BuildDialogBox(*popup, root);
    BuildConfirmationBox(*popup, root);
    return popup;
}

// Only hands the manager its effect templates; nothing is played here.
void MenuPopupBuilder::BuildParticles() {
    GameObject* root =
        UiFactory::CreateCanvas(Names::PARTICLE_CANVAS, Theme::LAYER_PARTICLES)->gameObject();
    auto* particles = root->AddComponent<UIParticleFXManager>();
    particles->MoneyStackFallingDownPFX = ParticleTemplates::MoneyStackFallingDown();
    particles->NotesBlastAndFallPFX = ParticleTemplates::NotesBlastAndFall();
    particles->CoinBlastAndFallPFX = ParticleTemplates::CoinBlastAndFall();
    particles->MoneyStackFlyingUpPFX = ParticleTemplates::MoneyStackFlyingUp();
    particles->FollowersStackFlyingUpPFX = ParticleTemplates::FollowersStackFlyingUp();
}
