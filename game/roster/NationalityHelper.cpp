// Display names of the nations.
#include "game/roster/NationalityHelper.h"

#include <array>

namespace {

// Translates between nation values and names by using the value as an index into one table, so the
// table's order must match the numbering of Nationality; reordering either side alone would change
// what existing saves mean.
constexpr std::array<std::string_view, 8> DISPLAY_NAMES = {
    "India",   "Pakistan",     "Australia",   "West Indies",
    "England", "South Africa", "New Zealand", "Afghanistan",
};

}  // namespace

std::string NationalityHelper::NationalityToString(Nationality nationality) {
    const auto index = static_cast<size_t>(nationality);
    if (index >= DISPLAY_NAMES.size())
        return {};
    return std::string(DISPLAY_NAMES[index]);
}

Nationality NationalityHelper::StringToNationality(std::string_view text) {
    for (size_t i = 0; i < DISPLAY_NAMES.size(); ++i) {
        if (DISPLAY_NAMES[i] == text)
            return static_cast<Nationality>(i);
    }
    return Nationality::None;
}
