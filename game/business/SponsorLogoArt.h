// Sponsor and business badges painted in code: a round badge with a rim and one emblem, in the
// three colours the data gives, painted once per design for the run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/roster/SponsorLogo.h"
#include "game/ui/ArtCanvas.h"

#include <string_view>
#include <vector>

class SponsorLogoArt : public engine::Component {
  public:
    static constexpr int PIXEL_SIZE = 192;

    // The emblems' names as the data writes them, in the enumeration's order.
    static const std::vector<std::string_view>& EmblemNames();
    static ArtCanvas Paint(const SponsorLogo& logo, int pixelSize = PIXEL_SIZE);

    // The logo as a round sprite, painted once per design for the run.
    engine::Sprite Logo(const SponsorLogo& logo);
};
