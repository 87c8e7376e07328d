/*
 * Turns the separately stored position fields into lookup maps keyed by delivery length, batting
 * stroke and fielder position. BallTypes reads the first two with at(), so an enum value without
 * an entry here throws std::out_of_range instead of yielding a default area. The fields stay the
 * source, and the maps are derived from them.
 */
#include "game/match/BallPositionsScriptableObject.h"

// Each assignment replaces the whole map, so a repeated call leaves no old entries. The entries
// are copies: after changing a field, call this again.
void BallPositionsScriptableObject::OnAfterDeserialize() {
    DeliveryLengthDictionary = {{DeliveryLength::BouncerLength, BouncerLengthPos},
                                {DeliveryLength::ShortLength, ShortLengthPos},
                                {DeliveryLength::GoodLength, GoodLengthPos},
                                {DeliveryLength::FullLength, FullLengthPos},
                                {DeliveryLength::YorkerLength, YorkerPos}};
    BattingStrokesDictionary = {
        {BattingStrokes::OnDrive, OnDrivePos},   {BattingStrokes::StraightDrive, StraightDrivePos},
        {BattingStrokes::OffDrive, OffDrivePos}, {BattingStrokes::CoverDrive, CoverDrivePos},
        {BattingStrokes::CutDrive, CutDrivePos}, {BattingStrokes::SquareCut, SquareCutPos},
        {BattingStrokes::LateCut, LateCutPos},   {BattingStrokes::Glance, GlancePos},
        {BattingStrokes::LegGlide, LegGlidePos}, {BattingStrokes::Hook, HookPos},
        {BattingStrokes::Pull, PullPos}};
    FielderPositionsDictionary = {
        {FielderPositions::FineLeg, FineLegPos},     {FielderPositions::LegGully, LegGullyPos},
        {FielderPositions::SquareLeg, SquareLegPos}, {FielderPositions::MidWicket, MidWicketPos},
        {FielderPositions::MidOn, MidOnPos},         {FielderPositions::LongOn, LongOnPos},
        {FielderPositions::MidOff, MidOffPos},       {FielderPositions::LongOff, LongOffPos},
        {FielderPositions::Cover, CoverPos},         {FielderPositions::Point, PointPos},
        {FielderPositions::Gully, GullyPos},         {FielderPositions::ThirdMan, ThirdManPos}};
}
