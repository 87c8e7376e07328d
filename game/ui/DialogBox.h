// A panel opener for dialogs; it opens and closes exactly as HUD does.
#pragma once

#include "game/ui/HUD.h"

class DialogBox : public HUD {};
