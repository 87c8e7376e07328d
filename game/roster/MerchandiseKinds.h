// The six kinds of product; each adds nothing to Merchandise but its category.
#pragma once

#include "game/roster/Merchandise.h"

class Bat : public Merchandise {};
class Ball : public Merchandise {};
class Cap : public Merchandise {};
class Gloves : public Merchandise {};
class Jersey : public Merchandise {};
class Sunglasses : public Merchandise {};
