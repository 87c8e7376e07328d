/*
 * Builds the match simulation's screen as one canvas carrying a Simulator component, and wires the
 * two to each other. BuildSimulationScene adds the component first; the panel builders then make
 * the widgets, store the texts and panels the Simulator needs in its fields, and give their
 * buttons callbacks into it. The value texts start empty, so their contents come from the
 * Simulator and not from the layout. The set-up controls and the scorecard share one place under
 * the title, the outcome buttons and the summary another place lower down; all four are built here
 * and none of them is hidden here.
 */
#include "game/scenes/SimulationScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MenuTopBarBuilder.h"
#include "game/screens/simulation/Simulator.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/TopBarController.h"

#include <string>

using engine::GameObject;
using engine::RectDef;
using engine::Ref;
using engine::UiFactory;
using Names = SimulationSceneNames;

namespace {

constexpr float PANEL_TOP = 150;
constexpr float PANEL_WIDTH = 500;
constexpr float ROW_HEIGHT = 50;
// Below the scorecard, which runs from 150 to 400, so 20 units stay free between it and the
// outcome buttons or the summary.
constexpr float LOWER_TOP = 420;

struct EventDef {
    const char* label;
    MatchEvent event;
};

// The order here is the order of the buttons from left to right. A label is also the end of its
// button's object name, so changing one renames the object that Find looks up.
constexpr EventDef EVENTS[] = {{"0", MatchEvent::ZeroRun}, {"1", MatchEvent::OneRun},
                               {"2", MatchEvent::TwoRun},  {"4", MatchEvent::FourRun},
                               {"6", MatchEvent::SixRun},  {"Out", MatchEvent::Out}};

engine::Text* Line(GameObject* parent, const std::string& name, RectDef rect, float size) {
    return ShellWidgets::Line(parent, name, rect, "", size, Theme::TEXT, true);
}

// Adds one row: label, minus, value, plus. The value's text is stored in settingTexts under the
// setting's own number, so the array needs a slot for each setting below COUNT.
void SettingRow(GameObject* card, Simulator& simulator, SimulatorSetting setting, float y) {
    const Simulator::SettingRange& range = Simulator::RangeOf(setting);
    const std::string name = "Setting" + std::to_string(static_cast<int>(setting));
    ShellWidgets::Line(card, name + "Label", RectDef::TopLeft({24, y + 6}, {200, 36}), range.label,
                       Theme::TYPE_BODY, Theme::TEXT_SOFT);
    // The callbacks outlive this function, so they hold a Ref and test it before use instead of
    // keeping the plain reference to the simulator.
    Ref<Simulator> ref(&simulator);
    // This helper captures by reference because it only runs inside this function; the click
    // handler within it copies the ref, the setting and the direction, as it runs much later.
    auto nudge = [&](const char* label, float x, int direction) {
        ShellWidgets::PillButton(card, {.name = name + (direction < 0 ? "Down" : "Up"),
                                        .rect = RectDef::TopLeft({x, y}, {64, 44}),
                                        .label = label,
                                        .style = ButtonStyle::Secondary,
                                        .onClick = [ref, setting, direction] {
                                            if (ref)
                                                ref->Nudge(setting, direction);
                                        }});
    };
    nudge("-", 240, -1);
    simulator.settingTexts[static_cast<size_t>(setting)] =
        ShellWidgets::CentredLine(card, name + "Value", RectDef::TopLeft({308, y + 4}, {100, 36}),
                                  "", Theme::TYPE_NUMBER, Theme::GOLD, true);
    nudge("+", 412, 1);
}

void Controls(GameObject* canvas, Simulator& simulator) {
    // COUNT serves as the number of rows and the loop casts 0 to COUNT - 1 back to settings, so
    // the settings must be numbered from 0 without gaps and COUNT must come last.
    const int rows = static_cast<int>(SimulatorSetting::COUNT);
    // The 170 below the rows holds the two buttons and the parameters text. The text begins 24 +
    // 66 = 90 below the rows' total height and is 90 tall, so it ends at 180 of the 186 units that
    // are not rows.
    const float height = 16 + ROW_HEIGHT * static_cast<float>(rows) + 170;
    GameObject* card = ShellWidgets::Card(
        canvas, {.name = Names::CONTROLS,
                 .rect = RectDef::TopCentre({0, PANEL_TOP}, {PANEL_WIDTH, height})});
    for (int i = 0; i < rows; ++i)
        SettingRow(card, simulator, static_cast<SimulatorSetting>(i),
                   16 + ROW_HEIGHT * static_cast<float>(i));
    const float buttons = 24 + ROW_HEIGHT * static_cast<float>(rows);
    Ref<Simulator> ref(&simulator);
    ShellWidgets::PillButton(card, {.name = Names::GENERATE,
                                    .rect = RectDef::TopLeft({24, buttons}, {216, 56}),
                                    .label = "GENERATE",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [ref] {
                                        if (ref)
                                            ref->Generate();
                                    }});
    ShellWidgets::PillButton(card, {.name = Names::PLAY,
                                    .rect = RectDef::TopLeft({260, buttons}, {216, 56}),
                                    .label = "PLAY",
                                    .onClick = [ref] {
                                        if (ref)
                                            ref->PlayMatch();
                                    }});
    simulator.parametersText = ShellWidgets::Caption(
        card, Names::PARAMETERS, RectDef::TopLeft({24, buttons + 66}, {452, 90}), "",
        Theme::TYPE_BODY, Theme::TEXT);
    simulator.controls = card;
}

void Scorecard(GameObject* canvas, Simulator& simulator) {
    GameObject* card = ShellWidgets::Card(
        canvas,
        {.name = Names::SCORECARD, .rect = RectDef::TopCentre({0, PANEL_TOP}, {PANEL_WIDTH, 250})});
    // Both arrays run in step: entry i of the names belongs to entry i of the fields, and the
    // loop's count of 5 has to change along with them. The last line starts at 20 + 44 * 4 = 196
    // and ends at 234, inside the card's 250.
    Ref<engine::Text>* labels[] = {&simulator.targetText, &simulator.totalOversText,
                                   &simulator.currentScoreText, &simulator.wicketsText,
                                   &simulator.currentOversText};
    const char* names[] = {"TargetText", "TotalOversText", "CurrentScoreText", "WicketsText",
                           "CurrentOversText"};
    for (size_t i = 0; i < 5; ++i)
        *labels[i] =
            Line(card, names[i], RectDef::TopLeft({28, 20 + 44 * static_cast<float>(i)}, {444, 38}),
                 Theme::TYPE_NUMBER);
    simulator.scorecard = card;
}

void EventButtons(GameObject* canvas, Simulator& simulator) {
    GameObject* row = UiFactory::CreateUiObject(
        canvas, Names::EVENT_BUTTONS, RectDef::TopCentre({0, LOWER_TOP}, {PANEL_WIDTH, 72}));
    Ref<Simulator> ref(&simulator);
    float x = 0;
    for (const EventDef& def : EVENTS) {
        const MatchEvent event = def.event;
        ShellWidgets::PillButton(
            row, {.name = std::string(Names::EVENT_PREFIX) + def.label,
                  .rect = RectDef::TopLeft({x, 0}, {76, 64}),
                  .label = def.label,
                  .style = event == MatchEvent::Out ? ButtonStyle::Gold : ButtonStyle::Primary,
                  .onClick = [ref, event] {
                      if (ref)
                          ref->RegisterMatchEvent(event);
                  }});
        // Six buttons 76 wide fill the row exactly: the last starts at 5 * 84.8 = 424 and ends at
        // 500, which is PANEL_WIDTH. Another outcome would need a smaller step and width.
        x += 84.8f;
    }
    simulator.eventButtons = row;
}

void Summary(GameObject* canvas, Simulator& simulator) {
    GameObject* card = ShellWidgets::Card(
        canvas,
        {.name = Names::SUMMARY, .rect = RectDef::TopCentre({0, LOWER_TOP}, {PANEL_WIDTH, 420})});
    // The text ends at 14 + 330 = 344. The button below is 54 tall and stands 16 above the card's
    // lower edge, so its top is at 350 and the two do not touch.
    simulator.summaryText =
        ShellWidgets::Caption(card, Names::SUMMARY_TEXT, RectDef::TopLeft({24, 14}, {452, 330}), "",
                              Theme::TYPE_CAPTION, Theme::TEXT);
    Ref<Simulator> ref(&simulator);
    ShellWidgets::PillButton(card, {.name = Names::NEW_MATCH,
                                    .rect = RectDef::BottomCentre({0, 16}, {260, 54}),
                                    .label = "NEW MATCH",
                                    .style = ButtonStyle::Blue,
                                    .onClick = [ref] {
                                        if (ref)
                                            ref->NewMatch();
                                    }});
    simulator.summaryPanel = card;
}

// The simulation has no store and no settings: its bar only shows the club, so the store's "+"
// marks and the settings button go.
void TopBar() {
    // The bar has to be built before its controller is asked for, since the lines below work on
    // the objects that this call creates.
    MenuTopBarBuilder::Build(nullptr, {}, {});
    TopBarController* bar = TopBarController::Instance();
    // Without a controller or its canvas there is nothing to trim, and the scene goes on without
    // these changes.
    GameObject* row = bar ? bar->topBarCanvas.Get() : nullptr;
    if (!row)
        return;
    for (const std::string& path : {std::string(MenuSceneNames::SETTINGS_BUTTON),
                                    std::string(MenuSceneNames::MONEY_BUTTON) + "/Plus",
                                    std::string(MenuSceneNames::FANS_BUTTON) + "/Plus"}) {
        if (GameObject* part = row->Find(path))
            part->SetActive(false);
    }
    // The money and fans pills stay visible for their figures; only their Button components are
    // switched off, so a click on them does nothing.
    for (const char* pill : {MenuSceneNames::MONEY_BUTTON, MenuSceneNames::FANS_BUTTON}) {
        if (GameObject* part = row->Find(pill))
            if (auto* button = part->GetComponent<engine::Button>())
                button->SetEnabled(false);
    }
}

}  // namespace

void BuildSimulationScene(engine::Scene&) {
    GameObject* canvas = UiFactory::CreateCanvas(Names::CANVAS, Theme::LAYER_SCREENS)->gameObject();
    ShellWidgets::Decoration(
        canvas, "Background", RectDef::Stretch(),
        {.fill = Theme::BACKGROUND_TOP, .bottomFill = Theme::BACKGROUND_BOTTOM});
    // This comes before the panels because each of their builders writes into the component's
    // fields. It sits on the canvas itself, so it lives as long as the widgets it refers to.
    auto* simulator = canvas->AddComponent<Simulator>();
    ShellWidgets::CentredLine(canvas, "Title", RectDef::TopCentre({0, 100}, {PANEL_WIDTH, 44}),
                              "MATCH SIMULATION", Theme::TYPE_HEADING, Theme::GOLD, true);
    Controls(canvas, *simulator);
    Scorecard(canvas, *simulator);
    EventButtons(canvas, *simulator);
    Summary(canvas, *simulator);
    Ref<Simulator> ref(simulator);
    engine::Button* back =
        ShellWidgets::PillButton(canvas, {.name = Names::BACK,
                                          .rect = RectDef::BottomCentre({0, 28}, {300, 64}),
                                          .label = "BACK TO MENU",
                                          .style = ButtonStyle::Gold,
                                          .onClick = [ref] {
                                              if (ref)
                                                  ref->LoadScene();
                                          }});
    back->pressedByEscape = true;
    TopBar();
    CurtainBuilder::Build(false);
}
