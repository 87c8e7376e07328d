// The club's records: its seasons one at a time (each fixture with its result, opening its
// scorecard), the career figures of every player who batted, and the club's records. Read from
// the records file each time it opens, so it shows what the last match kept. In a small
// landscape window a page too long for it is shown in parts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/records/RecordsChrome.h"
#include "game/screens/records/RowPages.h"
#include "game/season/RecordsBook.h"

#include <memory>
#include <string>

class ScorecardScreen;

class RecordsScreen : public engine::Component {
  public:
    enum class Page { Seasons, Careers, ClubRecords };
    static constexpr float ROW_HEIGHT = 34;
    static constexpr float TEXT_SIZE = 16;
    static constexpr int CAREER_ROWS = 18;
    static constexpr const char* FIXTURE_PREFIX = "Fixture";
    static constexpr const char* NO_RECORDS = "No match has been kept yet: play one!";

    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::GameObject> PageArea;
    engine::Ref<engine::Text> Notice;
    engine::Ref<ScorecardScreen> Scorecards;
    engine::Vec2 PageSize{480, 640};
    RecordsChrome Chrome;

    // Reads the records file and shows the newest season.
    void Open();
    // Shows the book given, as Open does with the file's.
    void Open(std::vector<MatchSheet> matches, const std::string& notice);
    void Close();
    void ShowPage(Page page);
    // Steps to an older (-1) or newer (+1) season.
    void StepSeason(int step);
    // Steps to the next (+1) or previous (-1) part of a page shown in parts.
    void StepPart(int step);
    int ShownPart() const { return part; }
    int Parts() const { return parts; }
    // Lays the screen out again when the window has changed under it.
    void Update() override;
    // The scorecard of a kept fixture; false when the records hold no such match.
    bool OpenScorecard(int season, int match);
    // The same straight from the records file, with the records screen left closed.
    bool ShowKeptScorecard(int season, int match);
    const RecordsBook* Book() const { return book.get(); }
    int ShownSeason() const { return season; }
    Page Showing() const { return page; }

  private:
    void ClearPage();
    void LayPage();
    void Seasons(RowPages& rows);
    void SeasonHeading(float y);
    void Fixture(float y, const Scorecard& card);
    void Careers(RowPages& rows);
    void CareerColumns(RowPages& rows, const std::vector<size_t>& columns, const float* shares);
    void ClubRecords(RowPages& rows);
    void Cells(float y, const std::vector<std::string>& cells, const float* shares, bool heading);
    void AddCells(RowPages& rows, std::vector<std::string> cells, const float* shares,
                  bool heading);

    std::unique_ptr<RecordsBook> book;
    int season = 0;
    Page page = Page::Seasons;
    RecordsFit fit;
    int part = 0;
    int parts = 1;
};
