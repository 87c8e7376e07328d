// Until the screen is built, its panel says what it will hold.
#include "game/scenes/StoreScreenBuilder.h"

#include "game/scenes/FeatureScreenBuilder.h"
#include "game/ui/Theme.h"

void BuildStoreScreen(engine::GameObject& panel) {
    FeatureScreenBuilder::Build(
        panel, {"Store",
                "Money and fan packs",
                "Top up your club for a quick boost.",
                &IconFactory::ShoppingBag,
                Theme::GOLD_DARK,
                {"Money packs fill your club's account.", "Fan packs grow your following at once.",
                 "Tap your money or fans to come back here."}});
}
