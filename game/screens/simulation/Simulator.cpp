/*
 * Runs a match from drawn numbers instead of play. The settings array feeds the draw of overs and
 * target, and each outcome then passes through one entry point that counts the ball, tells the
 * event bus, redraws the score and tests for the end. The end settles the result, has the bus work
 * out the earnings and builds the summary from its totals. The expected order is a new match, a
 * draw, play, then outcomes until the match ends; a new match clears the counters and replaces the
 * bus but keeps the settings, overs and target.
 */
#include "game/screens/simulation/Simulator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/ScenesManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/season/EventBus.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/ui/TopBarController.h"

#include <algorithm>
#include <cmath>

using BrevaneUtils::System::ScenesManager;

namespace {

constexpr float LONG_FORM_SIZE = 10;
// The summary keeps its place-value names at full size, so a figure never shrinks the lines
// after it.
constexpr float SUMMARY_FORM_SIZE = 0;

// Rows must stay in the order of SimulatorSetting, because the enum value is the index here and in
// the settings and text arrays. The figures are starting value, step, minimum and maximum.
const Simulator::SettingRange RANGES[] = {
    {"Performance", 50, 5, 0, 100}, {"Advertising %", 1, 1, 1, 123}, {"Overs min", 2, 1, 1, 20},
    {"Overs max", 5, 1, 1, 20},     {"Target min", 20, 5, 5, 300},   {"Target max", 60, 5, 5, 300},
};

size_t Index(SimulatorSetting setting) {
    return static_cast<size_t>(setting);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

// A value within 0.001 of a whole number prints without decimals, so 50 gives "50". Anything else
// is cut, not rounded, to two decimals: 12.5 becomes "12.500000" and then "12.50".
std::string Number(float value) {
    const float whole = std::round(value);
    std::string text = std::to_string(value);
    return std::fabs(value - whole) < 0.001f ? std::to_string(static_cast<int>(whole))
                                             : text.substr(0, text.find('.') + 3);
}

std::string Count(uint32_t value) {
    return std::to_string(value);
}

}  // namespace

const Simulator::SettingRange& Simulator::RangeOf(SimulatorSetting setting) {
    return RANGES[Index(setting)];
}

// Fills the settings before Start shows them and draws from them; until then they are all zero.
void Simulator::Awake() {
    for (size_t i = 0; i < settings.size(); ++i)
        settings[i] = RANGES[i].value;
}

void Simulator::Start() {
    for (size_t i = 0; i < settings.size(); ++i)
        ShowSetting(static_cast<SimulatorSetting>(i));
    if (TopBarController* bar = TopBarController::Instance())
        bar->ToggleTopBarCanvas(true);
    NewMatch();
    Generate();
}

// The bar follows the club every frame, as the ticker may pay while the simulation is open.
void Simulator::Update() {
    ShowAmounts();
}

void Simulator::ShowAmounts() {
    TopBarController* bar = TopBarController::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    if (!bar || !user)
        return;
    const std::string money = user->money.GetFormattedStringLongFormForTopBar(LONG_FORM_SIZE);
    const std::string fans = user->fanFollowers.GetFormattedStringLongFormForTopBar(LONG_FORM_SIZE);
    // Each label is written only when its text differs from the last one sent. The remembered
    // texts change only on a pass that found both the bar and the club, so a missing one is simply
    // tried again next frame.
    if (money != shownMoney)
        bar->SetMoneyString(money);
    if (fans != shownFans)
        bar->SetFansString(fans);
    shownMoney = money;
    shownFans = fans;
}

float Simulator::Setting(SimulatorSetting setting) const {
    return settings[Index(setting)];
}

void Simulator::Nudge(SimulatorSetting setting, int direction) {
    const SettingRange& range = RangeOf(setting);
    float& value = settings[Index(setting)];
    value = std::clamp(value + range.step * static_cast<float>(direction), range.min, range.max);
    // The bound that moved wins and drags the other along. With overs at 5 to 5, raising the
    // minimum gives 6 to 6, and lowering the maximum instead gives 4 to 4. Both bounds of a pair
    // share the same limits, so the dragged one stays in range. A pair that was not touched is
    // already in order and returns at once.
    auto keepOrder = [this](SimulatorSetting low, SimulatorSetting high, bool lowMoved) {
        float& a = settings[Index(low)];
        float& b = settings[Index(high)];
        if (a <= b)
            return;
        (lowMoved ? b : a) = lowMoved ? a : b;
        ShowSetting(lowMoved ? high : low);
    };
    keepOrder(SimulatorSetting::OversMin, SimulatorSetting::OversMax,
              setting == SimulatorSetting::OversMin);
    keepOrder(SimulatorSetting::TargetMin, SimulatorSetting::TargetMax,
              setting == SimulatorSetting::TargetMin);
    ShowSetting(setting);
}

void Simulator::ShowSetting(SimulatorSetting setting) {
    SetText(settingTexts[Index(setting)], Number(Setting(setting)));
}

// Its own repeatable draws from the season it is opened in, so the match's stream is untouched.
int Simulator::Draw(int minInclusive, int maxExclusive) {
    // An empty range yields its minimum, which also avoids a modulo by zero when both bounds are
    // equal.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    const unsigned seed = relay ? static_cast<unsigned>(relay->SeasonNo * 100 + relay->MatchNo) : 0;
    // The counter goes up before each draw and is not reset by a new match, so repeated draws in
    // one visit move on through the sequence.
    const unsigned roll = engine::Random::Hash(seed * 7919u + ++draws);
    // The upper bound is never drawn: for 2 to 5 the span is 3, so a roll of 7 leaves 1 and gives
    // 3, and the results are 2, 3 or 4.
    return minInclusive +
           static_cast<int>(roll % static_cast<unsigned>(maxExclusive - minInclusive));
}

void Simulator::Generate() {
    overs = Draw(static_cast<int>(Setting(SimulatorSetting::OversMin)),
                 static_cast<int>(Setting(SimulatorSetting::OversMax)));
    target = Draw(static_cast<int>(Setting(SimulatorSetting::TargetMin)),
                  static_cast<int>(Setting(SimulatorSetting::TargetMax)));
    // The batsman takes the performance setting here, so a later nudge reaches him only at the
    // next draw.
    batsman.Performance = Setting(SimulatorSetting::Performance);
    SetText(parametersText, ParametersText(overs, target));
}

void Simulator::PlayMatch() {
    Show(controls, false);
    Show(eventButtons, true);
    Show(scorecard, true);
    Show(summaryPanel, false);
    ShowScore();
}

void Simulator::RegisterMatchEvent(MatchEvent event) {
    if (ended)
        return;
    // Apart from Out, an event's numeric value is the runs it adds, so the enum's values matter to
    // the score.
    if (event == MatchEvent::Out)
        wickets += 1;
    else
        score += static_cast<int>(event);
    balls += 1;
    // The bus receives a pointer to this component's own batsman, not a copy.
    if (bus)
        bus->RegisterMatchEvent({.Event = event, .PlayerRef = &batsman});
    ShowScore();
    if (MatchIsOver())
        MatchOver();
}

bool Simulator::MatchIsOver() const {
    // With 2 overs the match ends at ball 12 at the latest, sooner if the target is reached or the
    // wickets run out.
    return balls >= overs * BALLS_PER_OVER || score >= target || wickets >= WICKETS;
}

void Simulator::ShowScore() {
    SetText(targetText, "Target:- " + std::to_string(target));
    SetText(totalOversText, "Total Overs:- " + std::to_string(overs));
    SetText(currentScoreText, "Current Score:- " + std::to_string(score));
    SetText(wicketsText, "Wickets:- " + std::to_string(wickets));
    SetText(currentOversText, OversText(balls));
}

void Simulator::MatchOver() {
    ended = true;
    // Reaching the target exactly wins, even on the last ball; running out of balls one run short
    // loses.
    won = score >= target && wickets < WICKETS;
    engine::Log::Info(std::string("Simulated match over, won: ") + (won ? "yes" : "no"));
    Show(eventButtons, false);
    ProcessMatchData();
}

void Simulator::ProcessMatchData() {
    if (!bus)
        return;
    // The result goes in first, then the earnings are worked out; the summary below reads the bus
    // only after both calls.
    bus->MatchOverDataProcessor(won);
    bus->CalculateMoneyAndFollowersEarnedForMatch();
    const EventBus& b = *bus;
    SetText(summaryText,
            "<align=center>Match Summary</align>\n\nPlayer Performance:- " +
                Number(Setting(SimulatorSetting::Performance)) + "\nAdvertising Percentage:- " +
                Number(Setting(SimulatorSetting::AdvertisingPercentage)) + "\n\nTotal Fours :- " +
                Count(b.totalFours) + "\nTotal Sixes :- " + Count(b.totalSixes) +
                "\nTotal 3 Consecutive Fours:- " + Count(b.totalThreeFours) +
                "\nTotal 6 Sixes in an Over:- " + Count(b.totalSixSixes) + "\nTotal Wickets:- " +
                Count(b.totalWickets) + "\nTotal Hat-tricks:- " + Count(b.totalHattricks) +
                "\nTotal Maiden Overs:- " + Count(b.totalMaidenOvers) + "\nWon Match- " +
                (won ? "True" : "False") + "\n\n\n\nFollowers Gained:- " +
                bus->totalFollowersAcquired.GetFormattedStringLongForm(SUMMARY_FORM_SIZE) +
                "\nMoney Earned from Merchandises:- " +
                bus->totalMoneyEarnedFromMerchandises.GetFormattedStringLongForm(SUMMARY_FORM_SIZE));
    Show(summaryPanel, true);
}

// A fresh bus for every match: a bus counts its match once.
void Simulator::NewMatch() {
    score = wickets = balls = 0;
    ended = won = false;
    if (bus)
        engine::Destroy(bus.Get());
    bus = gameObject()->AddComponent<EventBus>();
    Show(controls, true);
    Show(eventButtons, false);
    Show(scorecard, false);
    Show(summaryPanel, false);
}

void Simulator::LoadScene() {
    // The flag is raised before the load is requested, so it is already set when the menu scene
    // starts.
    if (GlobalDefines* flags = GlobalDefines::Instance())
        flags->launchMenuSceneFromMainMenu = true;
    if (ScenesManager* scenes = ScenesManager::Instance())
        scenes->SceneLoaderAsync(ScenesManager::MENU_SCENE);
}

std::string Simulator::ParametersText(int overs, int target) {
    return "<u>Parameters:-</u>\nOvers:- " + std::to_string(overs) + "\nTarget:- " +
           std::to_string(target) + "\n";
}

// The digit after the point counts balls, not tenths: 9 balls read 1.3 and 12 read 2.0.
std::string Simulator::OversText(int balls) {
    return "Current Overs:- " + std::to_string(balls / BALLS_PER_OVER) + "." +
           std::to_string(balls % BALLS_PER_OVER);
}
