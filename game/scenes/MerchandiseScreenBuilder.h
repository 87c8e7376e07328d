// The merchandise screen: the club shop's products and their launch.
#pragma once

namespace engine {
class GameObject;
}

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildMerchandiseScreen(engine::GameObject& panel);
