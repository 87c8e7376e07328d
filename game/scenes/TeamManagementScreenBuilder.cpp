// Until the screen is built, its panel says what it will hold.
#include "game/scenes/TeamManagementScreenBuilder.h"

#include "game/scenes/FeatureScreenBuilder.h"
#include "game/ui/Theme.h"

void BuildTeamManagementScreen(engine::GameObject& panel) {
    FeatureScreenBuilder::Build(panel, {"Team",
                                        "Your playing XI",
                                        "Keep your players confident and fit before every match.",
                                        &IconFactory::Jersey,
                                        Theme::BLUE,
                                        {"Confident players find the boundary more often.",
                                         "Treat injuries so nobody misses a match.",
                                         "Advertise your team to win more fans."}});
}
