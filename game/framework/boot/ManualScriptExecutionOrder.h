// The boot sequencer: initialises the data managers in a fixed order while the splash plays,
// then closes the curtain and loads "Menu".
#pragma once

#include "engine/core/Routine.h"
#include "game/framework/AnimationHandler.h"
#include "game/framework/TransitionPrototype.h"

#include <string>

namespace BrevaneUtils::System {

class ManualScriptExecutionOrder : public engine::Component {
  public:
    // Seconds to push the splash end on once it has fired, so it fires once.
    static constexpr float FIRED_PUSH_SECONDS = 100000.0f;
    static constexpr float CURTAIN_WAIT_SECONDS = 1.0f;

    TransitionPrototype* TP = nullptr;
    AnimationHandler* animHandler = nullptr;
    std::string CheckAnimationLengthOf;

    void Start() override;
    void LateUpdate() override;
    bool IsDataSet() const { return DataSet; }
    float SplashEndTime() const { return AnimationCompleteTime; }

  private:
    engine::Routine InitialisationSequence();
    engine::Routine CloseAndLoadMenu();
    void FinalAction();

    bool DataSet = false;
    float AnimationCompleteTime = 0;
};

}  // namespace BrevaneUtils::System
