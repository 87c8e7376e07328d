// Merchandise pictures painted in code: the catalogue tabs' one-colour category icons and every
// product's picture in the colours the data gives, each painted once for the run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/ui/ArtCanvas.h"

#include <cstdint>

class Merchandise;

// In the catalogue's category order: tab k shows kind k - 1.
enum class MerchandiseKind { Bat, Ball, Gloves, Cap, Jersey, Sunglasses };

// What a product's picture is painted from.
struct ProductLook {
    MerchandiseKind kind = MerchandiseKind::Bat;
    engine::Color base{1, 1, 1, 1};
    engine::Color accent{0, 0, 0, 1};
    // Picks a detail (a stripe, a star, a band), so two products of one kind and near colours
    // still look apart.
    uint32_t variant = 0;
};

class MerchandiseArt : public engine::Component {
  public:
    static constexpr int KIND_COUNT = 6;
    static constexpr int ICON_PIXELS = 96;
    static constexpr int PICTURE_PIXELS = 192;
    static constexpr int VARIANTS = 3;

    // White on clear with darker see-through details, so a tint turns the icon another colour.
    static ArtCanvas PaintIcon(MerchandiseKind kind, int pixelSize = ICON_PIXELS);
    static ArtCanvas PaintPicture(const ProductLook& look, int pixelSize = PICTURE_PIXELS);

    // The product's kind, the colours its data gives and a variant from its name.
    static ProductLook LookOf(const Merchandise& product);
    static MerchandiseKind KindOf(const Merchandise& product);

    engine::Sprite Icon(MerchandiseKind kind);
    engine::Sprite Picture(const ProductLook& look);
    // Gives the product its painted picture, once; without a renderer it keeps the plain tile
    // its data made.
    void Dress(Merchandise& product);
};
