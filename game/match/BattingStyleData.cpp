/*
 * Fills a lookup from bowler type to speed value, replacing the whole map whenever OnEnable runs.
 */
#include "game/match/BattingStyleData.h"

void BowlerData::OnEnable() {
    BowlerTypeSpeedDirection = {{BowlerType::Pacer, 2.0f},
                                {BowlerType::MidPacer, 1.5f},
                                {BowlerType::LegSpinner, 1.5f},
                                {BowlerType::OffSpinner, 1.5f}};
}
