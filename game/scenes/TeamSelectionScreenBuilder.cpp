// Building the team selection screen.
#include "game/scenes/TeamSelectionScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"
#include "game/screens/team/TeamSelectionCardController.h"
#include "game/screens/team/TeamSelectionController.h"
#include "game/ui/FlagArt.h"
#include "game/ui/ShellWidgets.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::RectDef;

namespace {

// The card sizes and steps fit together. Column centres lie 126 either side of the middle, 252
// apart, so two 240-wide cards leave a gap of 12 and span 492, the width of the title. Rows 160
// apart leave 10 between 150-high cards. Change one value and the others need checking.
constexpr float CARD_WIDTH = 240;
constexpr float CARD_HEIGHT = 150;
constexpr float GRID_TOP = 104;
constexpr float ROW_STEP = 160;
constexpr float COLUMN_OFFSET = 126;
constexpr float FLAG_WIDTH = 138;
constexpr float FLAG_TOP = 16;

void Header(GameObject& panel) {
    ShellWidgets::Label(&panel, {.name = "Title",
                                 .rect = RectDef::TopCentre({0, 18}, {492, 44}),
                                 .text = "Choose your nation",
                                 .fontSize = Theme::TYPE_TITLE,
                                 .bold = true,
                                 .color = Theme::TEXT});
    ShellWidgets::Label(&panel, {.name = "Line",
                                 .rect = RectDef::TopCentre({0, 62}, {492, 28}),
                                 .text = "Pick the national team you will own.",
                                 .fontSize = Theme::TYPE_BODY,
                                 .color = Theme::TEXT_SOFT});
}

// The flag sits on a soft shadow and a thin rim, like a pinned pennant.
engine::Image* Flag(GameObject* card) {
    // The height follows from the fixed width and the flag art's aspect ratio, so the shadow, rim
    // and flag keep the same proportions.
    const float height = FLAG_WIDTH / FlagArt::ASPECT;
    engine::UiFactory::CreatePanel(
        card,
        {.name = "FlagShadow",
         .rect = RectDef::TopCentre({0, FLAG_TOP + Theme::SHADOW_OFFSET}, {FLAG_WIDTH, height}),
         .sprite = Theme::Shadow(FlagArt::CORNER_RADIUS),
         .raycastTarget = false});
    // The rim is 4 larger than the flag in both directions and starts 2 higher, which leaves an
    // even border of 2. It is created between the shadow and the flag so that the flag covers its
    // middle.
    engine::UiFactory::CreatePanel(
        card, {.name = "FlagRim",
               .rect = RectDef::TopCentre({0, FLAG_TOP - 2}, {FLAG_WIDTH + 4, height + 4}),
               .sprite = Theme::Rounded(Theme::CARD_OUTLINE, FlagArt::CORNER_RADIUS + 2),
               .raycastTarget = false});
    // No sprite is set here. The image goes back to Card, which hands it to the card's controller
    // together with the flag art.
    engine::Image* flag = engine::UiFactory::CreatePanel(
        card, {.name = "Flag",
               .rect = RectDef::TopCentre({0, FLAG_TOP}, {FLAG_WIDTH, height}),
               .raycastTarget = false});
    return flag;
}

void Card(GameObject* grid, Team* team, int slot, FlagArt* flags) {
    // Even slots go left and odd slots right, and the integer division gives the row. Slot 3 lands
    // at x = +126 and y = 104 + 1 * 160 = 264.
    const float x = (slot % 2 == 0 ? -1.0f : 1.0f) * COLUMN_OFFSET;
    const float y = GRID_TOP + static_cast<float>(slot / 2) * ROW_STEP;
    GameObject* card =
        ShellWidgets::Card(grid, {.name = TeamSelectionScreenNames::CardName(team->teamNationality),
                                  .rect = RectDef::TopCentre({x, y}, {CARD_WIDTH, CARD_HEIGHT})});
    // Wired while inactive, so the card wakes with its team set.
    card->SetActive(false);
    auto* controller = card->AddComponent<TeamSelectionCardController>();
    controller->teamDataReference = team;
    controller->flagArt = flags;
    controller->teamSymbol = Flag(card);
    controller->teamName =
        ShellWidgets::Label(card, {.name = "Name",
                                   .rect = RectDef::TopCentre({0, 112}, {220, 28}),
                                   .fontSize = Theme::TYPE_BODY + 2,
                                   .bold = true,
                                   .color = Theme::TEXT,
                                   .wrap = false});
    auto* button = card->AddComponent<engine::Button>();
    // This relies on ShellWidgets::Card creating a child named "Face" that carries an Image;
    // renaming that child there breaks the lookup here.
    button->targetGraphic = card->Find("Face")->GetComponent<engine::Image>();
    ShellWidgets::ApplyFeedback(*button);
    // The listener keeps a Ref rather than the raw pointer and tests it, so a click that arrives
    // after the controller is gone does nothing.
    button->onClick.AddPersistentListener(
        [target = engine::Ref<TeamSelectionCardController>(controller)] {
            if (target)
                target->OnButtonClick();
        });
    card->SetActive(true);
}

}  // namespace

// Without a teams manager the list stays empty, and the screen still gets its header and an empty
// grid.
void BuildTeamSelectionScreen(GameObject& panel) {
    TeamsManager* manager = TeamsManager::Instance();
    std::vector<Team*> teams;
    if (manager)
        teams.assign(manager->registry.begin(), manager->registry.end());
    BuildTeamSelectionScreen(panel, std::move(teams));
}

void BuildTeamSelectionScreen(GameObject& panel, std::vector<Team*> teams) {
    // The order is that of the Nationality values, not of the display names, and teams of equal
    // nationality keep their incoming order. Only this function's own vector is sorted, so the
    // manager's registry is untouched. Entries must not be null, since the comparison reads
    // through them.
    std::stable_sort(teams.begin(), teams.end(), [](const Team* a, const Team* b) {
        return a->teamNationality < b->teamNationality;
    });
    panel.AddComponent<TeamSelectionController>();
    // One FlagArt on the panel serves all the cards, so it has to exist before the loop passes it
    // on.
    auto* flags = panel.AddComponent<FlagArt>();
    Header(panel);
    GameObject* grid = engine::UiFactory::CreateUiObject(&panel, TeamSelectionScreenNames::CARDS,
                                                         RectDef::Stretch());
    for (size_t slot = 0; slot < teams.size(); ++slot) {
        Card(grid, teams[slot], static_cast<int>(slot), flags);
    }
}

// The name depends on the nation alone, not on the slot, so a lookup by name still works when the
// order or number of teams changes. Two teams of one nation would share a name.
std::string TeamSelectionScreenNames::CardName(Nationality nation) {
    std::string name = NationalityHelper::NationalityToString(nation);
    std::erase(name, ' ');
    return CARD_PREFIX + name;
}
