// The authored strokes and deliveries: a stroke variant with its direction and animation, a
// delivery with the strokes that answer it, a bowler with his deliveries (bouncer to yorker).
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/ScriptableObject.h"
#include "game/match/MatchTypes.h"

#include <map>
#include <string>
#include <vector>

class BattingStyleData : public engine::ScriptableObject {
  public:
    std::string Name;
    BattingStrokes battingStrokes = BattingStrokes::OnDrive;
    float Distance = 0;
    Direction ShotDirection = Direction::Up;
    // Rewritten every ball, so every holder of the asset sees the current ball's values.
    RunsEnum runsToMake = RunsEnum::One;
    ShotSafetyLevel shotSafetyLevel = ShotSafetyLevel::Safe;
    engine::AnimationClip AnimationClip;
};

class BallDeliveryData : public engine::ScriptableObject {
  public:
    std::string Name;
    DeliveryLength deliveryLength = DeliveryLength::GoodLength;
    SwingType swingType = SwingType::Random;
    std::vector<BattingStyleData*> CounterBattingStylesData;
};

class BowlerData : public engine::ScriptableObject {
  public:
    std::string Name;
    BowlerType bowlerType = BowlerType::Pacer;
    // Ordered bouncer, short, good, full, yorker: the index is the delivery's length.
    std::vector<BallDeliveryData*> BowlingStyles;
    std::map<BowlerType, float> BowlerTypeSpeedDirection;

    void OnEnable();
};

// What a swipe in one direction does this ball.
struct StoreHitProcessorData {
    BattingStyleData* bsd = nullptr;
    bool runstoCalc = false;
    // The stroke whose animation a swipe plays when this direction has no counter (a feint).
    BattingStyleData* defaultBSD = nullptr;
    bool useDefaultBSD = true;
};
