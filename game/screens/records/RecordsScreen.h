// The club's records: its seasons one at a time (each fixture with its result, opening its
// scorecard), the career figures of every player who batted, and the club's records. Read from
// the records file each time it opens, so it shows what the last match kept.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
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

    // Reads the records file and shows the newest season.
    void Open();
    // Shows the book given, as Open does with the file's.
    void Open(std::vector<MatchSheet> matches, const std::string& notice);
    void Close();
    void ShowPage(Page page);
    // Steps to an older (-1) or newer (+1) season.
    void StepSeason(int step);
    // The scorecard of a kept fixture; false when the records hold no such match.
    bool OpenScorecard(int season, int match);
    // The same straight from the records file, with the records screen left closed.
    bool ShowKeptScorecard(int season, int match);
    const RecordsBook* Book() const { return book.get(); }
    int ShownSeason() const { return season; }
    Page Showing() const { return page; }

  private:
    void ClearPage();
    void Seasons();
    void Careers();
    void ClubRecords();
    float Cells(float y, const std::vector<std::string>& cells, const float* shares, bool heading);

    std::unique_ptr<RecordsBook> book;
    int season = 0;
    Page page = Page::Seasons;
};
