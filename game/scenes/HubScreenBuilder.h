// The home hub: the club card, the row of businesses, the merchandise card and the play button.
#pragma once

namespace engine {
class GameObject;
}

// Fills the hub's menu panel; its play button is named MenuSceneNames::PLAY_BUTTON.
void BuildHubScreen(engine::GameObject& panel);
