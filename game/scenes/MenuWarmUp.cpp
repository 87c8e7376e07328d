// Paints the menu's pictures and makes its sounds while the splash plays, a few pieces a frame.
#include "game/scenes/MenuWarmUp.h"

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/business/MerchandiseArt.h"
#include "game/business/SponsorLogoArt.h"
#include "game/roster/Merchandise.h"
#include "game/roster/RosterTypes.h"
#include "game/roster/Sponsor.h"
#include "game/ui/FlagArt.h"
#include "game/ui/SoundLibrary.h"

namespace {

constexpr int NATION_COUNT = 8;
// A few pictures a frame keep the splash smooth and leave it done well before the splash ends.
constexpr size_t PIECES_PER_FRAME = 4;

}  // namespace

void MenuWarmUp::Update() {
    if (!listed)
        ListPieces();
    for (size_t n = 0; n < PIECES_PER_FRAME && done < pieces.size(); ++n)
        pieces[done++]();
}

// The flags of the nation choice and the season, the hub's businesses, the merchandise and the
// sponsors' logos: what the menu's screens paint when they are built.
void MenuWarmUp::ListPieces() {
    listed = true;
    engine::Application* app = engine::Application::Current();
    if (!app || app->IsHeadless())
        return;
    pieces.emplace_back([] { SoundLibrary::ForCurrentDevice(); });
    auto* flags = gameObject()->AddComponent<FlagArt>();
    auto* logos = gameObject()->AddComponent<SponsorLogoArt>();
    for (int n = 0; n < NATION_COUNT; ++n) {
        auto nation = static_cast<Nationality>(n);
        pieces.emplace_back([flags, nation] { flags->Flag(nation); });
        pieces.emplace_back([flags, nation] { flags->SquareFlag(nation); });
    }
    if (auto* catalogue = engine::AssetDatabase::Find<BusinessObjectCatalogue>(
            BusinessObjectCatalogue::ASSET_NAME)) {
        for (const BusinessDef& def : catalogue->businesses)
            pieces.emplace_back([logos, logo = def.BusinessImage] { logos->Logo(logo); });
    }
    auto* merchandise = gameObject()->AddComponent<MerchandiseArt>();
    for (int kind = 0; kind < MerchandiseArt::KIND_COUNT; ++kind)
        pieces.emplace_back(
            [merchandise, kind] { merchandise->Icon(static_cast<MerchandiseKind>(kind)); });
    for (Merchandise* product : engine::AssetDatabase::All<Merchandise>())
        pieces.emplace_back([merchandise, product] { merchandise->Dress(*product); });
    for (Sponsor* sponsor : engine::AssetDatabase::All<Sponsor>())
        pieces.emplace_back([logos, logo = sponsor->sponsorSprite] { logos->Logo(logo); });
}
