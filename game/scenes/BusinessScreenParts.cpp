// The business screens' shared layout pieces.
#include "game/scenes/BusinessScreenParts.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/ShellWidgets.h"

using engine::Color;
using engine::RectDef;

namespace {

// Indexed by the numeric value of Advertise, so the order here must follow the enum. If
// CHANNEL_COUNT grows and this list does not, the array still compiles and the new entries hold a
// default Color.
constexpr std::array<Color, AdvertiseHelper::CHANNEL_COUNT> CHANNEL_COLOURS = {
    Color::Hex(0xE39B00), Color::Hex(0x7F8C8D), Color::Hex(0x3D8BFF), Color::Hex(0x34C46A),
    Color::Hex(0xE86AA6)};

}  // namespace

engine::Text* BusinessScreenParts::Label(engine::GameObject* parent, const std::string& name,
                                         const RectDef& rect, const std::string& text, float size,
                                         Color color, bool bold, engine::HAlign align) {
    return ShellWidgets::Label(parent, {.name = name,
                                        .rect = rect,
                                        .text = text,
                                        .fontSize = size,
                                        .bold = bold,
                                        .color = color,
                                        .alignment = align});
}

// The title's box runs from 12 to 56 and the line's box starts at 54, so the two sit close
// together. Each label is placed from the top of the panel, whatever the panel's height.
void BusinessScreenParts::Title(engine::GameObject& panel, const std::string& title,
                                const std::string& line) {
    Label(&panel, "Title", RectDef::TopCentre({0, 12}, {492, 44}), title, Theme::TYPE_TITLE,
          Theme::TEXT, true);
    Label(&panel, "Line", RectDef::TopCentre({0, 54}, {492, 26}), line, Theme::TYPE_CAPTION + 2,
          Theme::TEXT_SOFT, false);
}

// The cast to an unsigned type turns a negative value into a very large one, so a single
// comparison catches values on both sides of the range and gives them slate.
Color BusinessScreenParts::ChannelColour(Advertise channel) {
    const auto i = static_cast<size_t>(channel);
    return i < CHANNEL_COLOURS.size() ? CHANNEL_COLOURS[i] : Theme::SLATE;
}

// Entry i belongs to the channel with value i, so callers can index the result by channel.
std::array<engine::Sprite, AdvertiseHelper::CHANNEL_COUNT> BusinessScreenParts::ChannelIcons() {
    std::array<engine::Sprite, AdvertiseHelper::CHANNEL_COUNT> icons;
    for (size_t i = 0; i < icons.size(); ++i) {
        const Color colour = CHANNEL_COLOURS[i];
        // The badge's lower fill goes 35% of the way to the dark text colour and its outline 40%
        // of the way to the light one, so both follow a change of the channel's colour.
        icons[i] = {.name = AdvertiseHelper::EnumName(static_cast<Advertise>(i)),
                    .shape = engine::SpriteShape::Ellipse,
                    .fill = colour,
                    .bottomFill = Color::Lerp(colour, Theme::TEXT_DARK, 0.35f),
                    .outlineWidth = 3,
                    .outlineColor = Color::Lerp(colour, Theme::TEXT, 0.4f)};
    }
    return icons;
}

// Not interactable, so the player cannot drag it; its value is set from code through the returned
// slider.
engine::Slider* BusinessScreenParts::ProgressBar(engine::GameObject* parent, const RectDef& rect) {
    return engine::UiFactory::CreateSlider(
        parent,
        {.name = "CampaignSlider",
         .rect = rect,
         .interactable = false,
         .background = {.fill = Theme::PILL, .cornerRadius = 5},
         .fill = {.fill = Theme::GREEN, .bottomFill = Theme::GREEN_DARK, .cornerRadius = 5}});
}
