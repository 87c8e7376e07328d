// A table's rows laid down a page area. In a compact page what does not fit goes on further
// pages, stepped through with "<" and ">" on the page's bottom line; otherwise every row is laid
// one under the other, however far that reaches.
#pragma once

#include "game/screens/records/RecordsChrome.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

class RowPages {
  public:
    static constexpr const char* BACK = "PageBack";
    static constexpr const char* ON = "PageOn";

    // Lays a row whose top is at `y` in the page area.
    using Place = std::function<void(float y)>;

    void Add(float height, Place place);
    // A table's heading: laid as a row, and again at the top of each further page its rows
    // run on to.
    void Heading(float height, Place place);
    // The rows after this start a page of their own (a table's further columns).
    void Break();
    // Lays page `shown` (clamped to the pages there are, and written back); the steps call
    // `step` with -1 or +1. Returns how many pages there are.
    int Lay(engine::GameObject& area, const RecordsFit& fit, int& shown,
            const std::function<void(int)>& step);

  private:
    struct Row {
        float height;
        Place place;
        bool breakBefore;
        // The heading over this row's table, when it has one.
        int heading;
    };
    std::vector<std::vector<const Row*>> Paged(float room) const;
    static void Steps(engine::GameObject& area, const RecordsFit& fit, int shown, int count,
                      const std::function<void(int)>& step);

    std::vector<Row> rows;
    std::vector<Row> headings;
    int heading = -1;
    bool pendingBreak = false;
};
