// Cash: an economy value.
#pragma once

#include "game/economy/Economy.h"

namespace BrevaneUtils::Boilerplates {

class Money : public Economy {};

}  // namespace BrevaneUtils::Boilerplates
