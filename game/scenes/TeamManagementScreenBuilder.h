// The team screen: the playing XI's confidence, injuries and advertising.
#pragma once

namespace engine {
class GameObject;
}

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildTeamManagementScreen(engine::GameObject& panel);
