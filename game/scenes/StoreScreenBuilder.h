// The store: packs of money and fans.
#pragma once

namespace engine {
class GameObject;
}

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildStoreScreen(engine::GameObject& panel);
