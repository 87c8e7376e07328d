// The ground's other pictures, painted in code once for the run: the sky dome's gradient with a
// few clouds, the pitch's worn surface with its footmarks, and the floodlights' lamp panels.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "game/ui/ArtCanvas.h"

#include <functional>
#include <string>

class GroundArt {
  public:
    // The sky runs round the dome left to right and from the zenith (top) down to a little
    // below the horizon (bottom).
    static constexpr int SKY_WIDTH = 1024;
    static constexpr int SKY_HEIGHT = 256;
    static constexpr float SKY_LOWEST = -8;
    static constexpr engine::Color SKY_ZENITH = engine::Color::Hex(0x3F86D6);
    static constexpr engine::Color SKY_HORIZON = engine::Color::Hex(0xD7EAF7);

    // The pitch, 3 m by 22 m, painted at PITCH_PIXELS_PER_METRE below a white band that the
    // crease lines take their colour from.
    static constexpr float PITCH_WIDTH = 3;
    static constexpr float PITCH_LENGTH = 22;
    static constexpr int PITCH_TEXTURE_WIDTH = 128;
    static constexpr int PITCH_TEXTURE_HEIGHT = 960;
    static constexpr float PITCH_PIXELS_PER_METRE = PITCH_TEXTURE_WIDTH / PITCH_WIDTH;
    static constexpr int WHITE_ROWS = 16;

    // One floodlight head: four lamps across, two down.
    static constexpr int LAMP_COLUMNS = 4;
    static constexpr int LAMP_ROWS = 2;
    static constexpr int LAMP_PIXELS = 64;

    // The same call paints the same pixels every time.
    static ArtCanvas PaintSky();
    static ArtCanvas PaintPitch();
    static ArtCanvas PaintLamps();

    // The colour of the sky at an elevation in degrees, cloud aside.
    static engine::Color SkyAt(float elevation);
    // Where a point of the pitch (x across, z along, in metres from its middle) is in its
    // picture, and where the white band is.
    static engine::Vec2 PitchUv(float x, float z);
    static engine::Vec2 WhiteUv();

    // A picture as a mesh texture of the running application, painted once for the run; none
    // without an application or in a headless run.
    static engine::TextureId Texture(const std::string& key,
                                     const std::function<ArtCanvas()>& paint);
};
