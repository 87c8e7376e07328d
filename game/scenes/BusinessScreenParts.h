// Layout pieces the business screens share: placed labels, titles, the channels' colours and
// the campaign clock with its slider.
#pragma once

#include "engine/ui/UiFactory.h"
#include "game/roster/AdvertiseHelper.h"
#include "game/ui/Theme.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

class BusinessScreenParts {
  public:
    static engine::Text* Label(engine::GameObject* parent, const std::string& name,
                               const engine::RectDef& rect, const std::string& text, float size,
                               engine::Color color, bool bold,
                               engine::HAlign align = engine::HAlign::Center);
    static void Title(engine::GameObject& panel, const std::string& title, const std::string& line);
    // A round badge per channel, in the channel's colour.
    static std::array<engine::Sprite, AdvertiseHelper::CHANNEL_COUNT> ChannelIcons();
    static engine::Color ChannelColour(Advertise channel);
    static engine::Slider* ProgressBar(engine::GameObject* parent, const engine::RectDef& rect);
};
