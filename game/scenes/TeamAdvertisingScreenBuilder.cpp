// Until the screen is built, its panel says what it will hold.
#include "game/scenes/TeamAdvertisingScreenBuilder.h"

#include "game/scenes/FeatureScreenBuilder.h"
#include "game/ui/Theme.h"

void BuildTeamAdvertisingScreen(engine::GameObject& panel) {
    FeatureScreenBuilder::Build(
        panel, {"Team Ads",
                "Make your team famous",
                "Promote your players to grow your following.",
                &IconFactory::Megaphone,
                Theme::BLUE,
                {"Fans grow with every campaign.", "Famous teams sell more merchandise.",
                 "Campaigns reset after each match."}});
}
