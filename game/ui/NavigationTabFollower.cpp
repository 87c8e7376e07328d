/*
 * Each time its screen is enabled, selects that screen's tab.
 */
#include "game/ui/NavigationTabFollower.h"

#include "game/ui/MainMenuNavigationBar.h"

void NavigationTabFollower::OnEnable() {
    if (MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance())
        bar->Highlight(tab);
}
