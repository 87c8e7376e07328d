/*
 * Stops at the first circle the point lies beyond; a point exactly on the rim passes.
 */
#include "game/match/StadiumHelper.h"

bool StadiumHelper::WithinBoundary(engine::Vec3 p) const {
    for (const StadiumCircle& circle : CirclesToCheckAgainst) {
        if (engine::Vec3::Distance(p, circle.Point) > circle.Radius)
            return false;
    }
    return true;
}
