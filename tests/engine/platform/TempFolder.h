// The old place of TempFolder; tests include tests/support/TempFolder.h.
#pragma once

#include "tests/support/TempFolder.h"

namespace engine::test {
using test_support::TempFolder;
}
