// Display names of the nations, as shown to the user and written in the save file.
#pragma once

#include "game/roster/RosterTypes.h"

#include <string>
#include <string_view>

class NationalityHelper {
  public:
    // "West Indies" and the like; empty for None and for any value that is no nation.
    static std::string NationalityToString(Nationality nationality);
    // The exact inverse of the eight display names (case and spaces count); None otherwise.
    static Nationality StringToNationality(std::string_view text);
};
