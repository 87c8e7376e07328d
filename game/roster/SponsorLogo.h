// A sponsor's logo as the data authors it: which emblem, on which badge colour, rimmed and
// detailed with the accent. The business paints it.
#pragma once

#include "engine/core/Math.h"

enum class LogoEmblem { Bolt, Wave, Leaf, Crown, Star, Summit, Shield, Globe, Pillars, Chevron };

struct SponsorLogo {
    LogoEmblem emblem = LogoEmblem::Star;
    engine::Color base = engine::Color::Hex(0x1D3F78);
    engine::Color mark = engine::Color::Hex(0xFFFFFF);
    engine::Color accent = engine::Color::Hex(0xFFCB3D);

    bool operator==(const SponsorLogo&) const = default;
};
