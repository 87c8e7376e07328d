// Fans: an economy value.
#pragma once

#include "game/economy/Economy.h"

namespace BrevaneUtils::Boilerplates {

class Followers : public Economy {};

}  // namespace BrevaneUtils::Boilerplates
