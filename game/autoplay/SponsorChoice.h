// The sponsor a player signs: the one that pays most among those the club has the fans for.
#pragma once

class SponsorSelectionController;

class SponsorChoice {
  public:
    // The place of that sponsor in the screen's list; -1 when the club qualifies for none.
    static int Best(const SponsorSelectionController& screen);
    // Whether the screen shows it (or shows one when none qualifies).
    static bool IsShown(const SponsorSelectionController& screen);
};
