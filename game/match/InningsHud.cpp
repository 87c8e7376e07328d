/*
 * Writes an innings into the labels each time the event given to Watch reports a change. Show sets
 * every label afresh from the innings and keeps nothing between calls, so it can also be called
 * directly. Unset labels are skipped.
 */
#include "game/match/InningsHud.h"

#include <string>

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

std::string NameOf(const BatterTally* tally) {
    return tally ? tally->batter.name : "-";
}

}  // namespace

void InningsHud::Watch(engine::Event<const Innings&>& changed) {
    changed.Add(this, [this](const Innings& innings) { Show(innings); });
}

void InningsHud::Show(const Innings& innings) {
    SetText(ScoreToChaseText, "Chase: " + std::to_string(innings.Target()));
    SetText(MaxOversText, "IN " + std::to_string(innings.MaxOvers()) + " OVERS");
    SetText(RunCountText, std::to_string(innings.Runs()) + " -");
    SetText(WicketCountText, std::to_string(innings.Wickets()));
    // The figure after the point counts balls and is no decimal: 3 overs and 2 balls of 20 read
    // "OVERS 3.2 / 20".
    SetText(BallCountText, "OVERS " + std::to_string(innings.Overs()) + "." +
                               std::to_string(innings.BallsOfOver()) + " / " +
                               std::to_string(innings.MaxOvers()));
    ShowPair(innings);
    ShowOver(innings);
}

void InningsHud::ShowPair(const Innings& innings) {
    SetText(OnStrikeName, NameOf(innings.Striker()));
    SetText(OffStrikeName, NameOf(innings.NonStriker()));
}

void InningsHud::ShowOver(const Innings& innings) {
    const auto& balls = innings.ThisOver();
    // Goes by the labels, not the balls, so the dashes also wipe the marks of the over before.
    // Balls beyond the last label are not shown.
    for (size_t i = 0; i < RunsPerBallList.size(); ++i) {
        std::string mark = "-";
        if (i < balls.size())
            mark = balls[i].wicket ? "W" : std::to_string(balls[i].runs);
        SetText(RunsPerBallList[i], mark);
    }
}
