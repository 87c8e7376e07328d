// Until the screen is built, its panel says what it will hold.
#include "game/scenes/AdvertisingScreenBuilder.h"

#include "game/scenes/FeatureScreenBuilder.h"
#include "game/ui/Theme.h"

void BuildAdvertisingScreen(engine::GameObject& panel) {
    FeatureScreenBuilder::Build(panel,
                                {"Advertising",
                                 "Campaign board",
                                 "Run campaigns on five channels that pay out while you play.",
                                 &IconFactory::Megaphone,
                                 Theme::BLUE_DARK,
                                 {"Campaigns earn even while the game is closed.",
                                  "Each channel adds to your product sales.",
                                  "A dot on this tab means a board is waiting."}});
}
