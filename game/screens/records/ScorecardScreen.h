// The scorecard of one match over whatever screen is below: the result, then one page at a time
// (the batting, the bowling with the partnerships, the worm, the Manhattan, the wagon wheel),
// chosen with the tabs along its top. In a small landscape window a page too long for it is
// shown in parts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/records/RecordsChrome.h"
#include "game/screens/records/RowPages.h"
#include "game/season/Scorecard.h"

#include <optional>
#include <string>

class ScorecardScreen : public engine::Component {
  public:
    enum class Page { Batting, Bowling, Worm, Manhattan, WagonWheel };
    static constexpr float ROW_HEIGHT = 30;
    static constexpr float TEXT_SIZE = 17;
    static constexpr const char* WATCH_AGAIN = "WATCH AGAIN";

    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Result;
    engine::Ref<engine::GameObject> PageArea;
    engine::Vec2 PageSize{480, 640};
    // Plays the match shown again; when it cannot, it says why instead.
    engine::Ref<engine::Button> WatchAgain;
    RecordsChrome Chrome;

    void Show(const Scorecard& card);
    void ShowPage(Page page);
    // Steps to the next (+1) or previous (-1) part of a page shown in parts.
    void StepPart(int step);
    int ShownPart() const { return part; }
    int Parts() const { return parts; }
    // Lays the screen out again when the window has changed under it.
    void Update() override;
    void Close();
    // Opens the stadium to play the match shown again, when it can be.
    void Watch();
    // Why the match shown cannot be played again; none when it can.
    const std::optional<std::string>& Refusal() const { return refusal; }
    bool IsOpen() const;
    Page Showing() const { return page; }
    const Scorecard& Card() const { return card; }

  private:
    void ClearPage();
    void Arrange();
    void LayPage();
    void Batting(RowPages& rows);
    void Falls(RowPages& rows);
    void Bowling(RowPages& rows);
    void Row(float y, const std::vector<std::string>& cells, bool heading);
    void AddRow(RowPages& rows, std::vector<std::string> cells, bool heading);
    void ShowWatchAgain();

    Scorecard card;
    Page page = Page::Batting;
    RecordsFit fit;
    int part = 0;
    int parts = 1;
    std::optional<std::string> refusal;
};
