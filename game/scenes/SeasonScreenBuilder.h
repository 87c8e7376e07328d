// The season screen: the seven fixtures of the season and the start of the next match.
#pragma once

namespace engine {
class GameObject;
}

// Fills the screen's menu panel (the area between the top bar and the navigation bar).
void BuildSeasonScreen(engine::GameObject& panel);
