// The team advertising screen: campaigns that grow the team's following.
#pragma once

namespace engine {
class GameObject;
}

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildTeamAdvertisingScreen(engine::GameObject& panel);
