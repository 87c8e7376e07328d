// Until the screen is built, its panel says what it will hold.
#include "game/scenes/SeasonScreenBuilder.h"

#include "game/scenes/FeatureScreenBuilder.h"
#include "game/ui/Theme.h"

void BuildSeasonScreen(engine::GameObject& panel) {
    FeatureScreenBuilder::Build(
        panel,
        {"Season",
         "Seven matches to glory",
         "Face every nation once and chase each target within 20 overs.",
         &IconFactory::Trophy,
         Theme::GOLD_DARK,
         {"Runs, boundaries and wickets pay prize money.",
          "Milestones bring new fans to your club.", "Every new season raises the stakes."}});
}
