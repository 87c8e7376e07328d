// Until the screen is built, its panel says what it will hold.
#include "game/scenes/MerchandiseScreenBuilder.h"

#include "game/scenes/FeatureScreenBuilder.h"
#include "game/ui/Theme.h"

void BuildMerchandiseScreen(engine::GameObject& panel) {
    FeatureScreenBuilder::Build(panel,
                                {"Merchandise",
                                 "Your club shop",
                                 "Launch products that sell to your fans after every match.",
                                 &IconFactory::ShoppingBag,
                                 Theme::GREEN_DARK,
                                 {"More fans means more sales.", "Advertising lifts every product.",
                                  "Launch early and earn after every match."}});
}
