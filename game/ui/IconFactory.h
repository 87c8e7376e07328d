// Icons drawn from circles and rounded rectangles: the coin, the fans, banknotes and money
// stacks in full colour, and the navigation bar's one-colour silhouettes.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class IconFactory {
  public:
    // Any one of the icons below, for tables of tabs and cards.
    using Maker = engine::Image* (*)(engine::GameObject* parent, const std::string& name,
                                     engine::RectDef rect, float size);

    // Each icon fills a square `size` wide placed by `rect` (whose size is replaced), with its
    // root named `name`. The root is an image (a clear one when the icon has no base shape).
    static engine::Image* Coin(engine::GameObject* parent, const std::string& name,
                               engine::RectDef rect, float size);
    static engine::Image* Fans(engine::GameObject* parent, const std::string& name,
                               engine::RectDef rect, float size);
    // Banknotes are twice as wide as high: `size` is the width.
    static engine::Image* Banknote(engine::GameObject* parent, const std::string& name,
                                   engine::RectDef rect, float size);
    static engine::Image* MoneyStack(engine::GameObject* parent, const std::string& name,
                                     engine::RectDef rect, float size);

    // The club badge's crossed bat and ball, in full colour.
    static engine::Image* BatAndBall(engine::GameObject* parent, const std::string& name,
                                     engine::RectDef rect, float size);

    // Silhouettes in one colour: every part is white, some see-through, so tinting the root and
    // its parts (SetTint) turns the whole icon another colour.
    static engine::Image* House(engine::GameObject* parent, const std::string& name,
                                engine::RectDef rect, float size);
    static engine::Image* Jersey(engine::GameObject* parent, const std::string& name,
                                 engine::RectDef rect, float size);
    static engine::Image* Trophy(engine::GameObject* parent, const std::string& name,
                                 engine::RectDef rect, float size);
    static engine::Image* ShoppingBag(engine::GameObject* parent, const std::string& name,
                                      engine::RectDef rect, float size);
    static engine::Image* Megaphone(engine::GameObject* parent, const std::string& name,
                                    engine::RectDef rect, float size);
    static engine::Image* Gear(engine::GameObject* parent, const std::string& name,
                               engine::RectDef rect, float size);

    // Colours the icon and every part of it.
    static void SetTint(engine::Image& icon, engine::Color color);
};
