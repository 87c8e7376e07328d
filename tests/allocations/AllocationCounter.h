// Counts the heap allocations of this program: its operator new is replaced by one that counts
// and then allocates as usual. Only this test program has it; the game allocates as it always
// does.
#pragma once

#include <cstdint>

namespace allocations {

// Allocations made so far by this thread.
int64_t Count();

}  // namespace allocations
