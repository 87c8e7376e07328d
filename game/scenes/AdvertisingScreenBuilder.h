// The advertising board: campaigns on the five channels for the launched products.
#pragma once

namespace engine {
class GameObject;
}

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildAdvertisingScreen(engine::GameObject& panel);
