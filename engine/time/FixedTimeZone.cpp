// A zone with one constant offset.
#include "engine/time/FixedTimeZone.h"

namespace engine {

ZoneOffset FixedTimeZone::OffsetAtUtc(int64_t) const {
    return {offset, false};
}

}  // namespace engine
