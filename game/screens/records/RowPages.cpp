/*
 * Gathers a table's rows as heights with placing callbacks and draws nothing until Lay runs, so
 * the split into pages is settled before a widget is made. Add, Heading and Break build the list
 * in the order it will be shown. Lay then either runs each callback down one column, or has Paged
 * split the list and runs just the callbacks of the page asked for.
 */
#include "game/screens/records/RowPages.h"

#include "engine/ui/UiFactory.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <algorithm>
#include <string>

using engine::RectDef;

void RowPages::Add(float height, Place place) {
    rows.push_back({height, std::move(place), pendingBreak, heading});
    pendingBreak = false;
}

void RowPages::Heading(float height, Place place) {
    // The heading's own row carries no heading, or it would be repeated above itself when it opens
    // a page. The rows added after it hold its index, which stays good when the vector grows.
    heading = -1;
    Add(height, place);
    headings.push_back({height, std::move(place), false, -1});
    heading = static_cast<int>(headings.size()) - 1;
}

void RowPages::Break() {
    // A break before the first row is dropped, so no blank page comes first.
    pendingBreak = !rows.empty();
    heading = -1;
}

std::vector<std::vector<const RowPages::Row*>> RowPages::Paged(float room) const {
    std::vector<std::vector<const Row*>> pages(1);
    float y = 0;
    for (const Row& row : rows) {
        // With a room of 100 and rows of 34, two rows reach 68 and the third would reach 102, so
        // it opens a page. A row taller than the room still goes on an empty page.
        if (!pages.back().empty() && (row.breakBefore || y + row.height > room)) {
            pages.emplace_back();
            y = 0;
            if (row.heading >= 0 && !row.breakBefore) {
                const Row& over = headings[static_cast<size_t>(row.heading)];
                pages.back().push_back(&over);
                y += over.height;
            }
        }
        pages.back().push_back(&row);
        y += row.height;
    }
    return pages;
}

int RowPages::Lay(engine::GameObject& area, const RecordsFit& fit, int& shown,
                  const std::function<void(int)>& step) {
    if (!fit.compact) {
        float y = 0;
        for (const Row& row : rows) {
            row.place(y);
            y += row.height;
        }
        shown = 0;
        return 1;
    }
    // The bottom line is kept free even if all the rows turn out to fit on one page.
    const auto pages = Paged(fit.pageSize.y - fit.rowHeight - RecordsFit::STEPS_GAP);
    const int count = static_cast<int>(pages.size());
    // Stepping past either end stays on the end page. Paged returns at least one page, so the
    // upper bound is not negative.
    shown = std::clamp(shown, 0, count - 1);
    float y = 0;
    for (const Row* row : pages[static_cast<size_t>(shown)]) {
        row->place(y);
        y += row->height;
    }
    if (count > 1)
        Steps(area, fit, shown, count, step);
    return count;
}

void RowPages::Steps(engine::GameObject& area, const RecordsFit& fit, int shown, int count,
                     const std::function<void(int)>& step) {
    const float y = fit.pageSize.y - fit.rowHeight;
    const float button = fit.rowHeight * 2;
    ShellWidgets::PillButton(&area, {.name = BACK,
                                     .rect = RectDef::TopLeft({0, y}, {button, fit.rowHeight}),
                                     .label = "<",
                                     .style = ButtonStyle::Blue,
                                     .labelSize = fit.textSize,
                                     .onClick = [step] { step(-1); }});
    ShellWidgets::CentredLine(
        &area, "PageOf",
        RectDef::TopLeft({button + RecordsFit::STEPS_GAP, y},
                         {fit.stepsWidth - 2 * (button + RecordsFit::STEPS_GAP), fit.rowHeight}),
        std::to_string(shown + 1) + " / " + std::to_string(count), fit.textSize, Theme::TEXT_SOFT,
        true);
    ShellWidgets::PillButton(
        &area, {.name = ON,
                .rect = RectDef::TopLeft({fit.stepsWidth - button, y}, {button, fit.rowHeight}),
                .label = ">",
                .style = ButtonStyle::Blue,
                .labelSize = fit.textSize,
                .onClick = [step] { step(1); }});
}
