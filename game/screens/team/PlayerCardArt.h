// The look of a player card on the auction: a card face with a procedural portrait, a level
// badge, the name, the grade as stars, the price, the fans and one action button.
#pragma once

#include "engine/core/Math.h"
#include "game/ui/ShellWidgets.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What one kind of card changes: its action button and the shirt its portrait wears.
struct PlayerCardStyle {
    std::string actionName = "ActionButton";
    std::string actionLabel;
    ButtonStyle actionStyle = ButtonStyle::Primary;
    engine::Color kit;
};

// The parts a card component shows its player in.
struct PlayerCardParts {
    engine::GameObject* root = nullptr;
    engine::Text* level = nullptr;
    engine::Text* name = nullptr;
    engine::Text* stars = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* followers = nullptr;
    engine::Button* action = nullptr;
};

class PlayerCardArt {
  public:
    static constexpr float HEIGHT = 128;
    static constexpr int MAX_STARS = 4;

    // A card as the last child of `container`, which places it (a column's layout group).
    static PlayerCardParts Build(engine::GameObject* container, const PlayerCardStyle& style);
    // The grade as lit stars followed by unlit ones, up to the highest grade (rich text).
    static std::string StarRow(int stars);
    // Level with the label and one label-width to its left, in UI space: where bursts start.
    // The card's centre when there is no label.
    static engine::Vec2 LabelWidthToTheLeft(const engine::GameObject& card,
                                            const engine::Text* label);

  private:
    static void Portrait(engine::GameObject* card, engine::Color kit);
    static engine::Text* LevelBadge(engine::GameObject* card);
    static engine::Text* PriceRow(engine::GameObject* card);
    static engine::Text* FansPill(engine::GameObject* card);
};
