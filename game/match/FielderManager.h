// Places ten fielders at ten of the twelve field positions, drawn anew every match, and starts
// the chasers of a struck ball.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/BallPositionsScriptableObject.h"
#include "game/match/Fielder.h"

#include <functional>
#include <map>
#include <vector>

class FielderManager : public engine::Component {
  public:
    static constexpr int FIELDERS = 10;

    // Creates one fielder at a position (the scene data's template).
    std::function<Fielder*(FielderPositions position, engine::Vec3 at)> Fielder_GO;
    std::vector<engine::Ref<Fielder>> Fielder_GO_List;
    BallPositionsScriptableObject* BPSO = nullptr;
    std::vector<FielderPositions> fp_Hash;
    std::map<BattingStrokes, std::vector<engine::Ref<Fielder>>> strokeFielders;
    std::vector<engine::Ref<Fielder>> ActiveFielders;
    // The ball ran into one of his fielders; any of them caught or gathered it.
    engine::Event<Fielder&> ballTouched;
    engine::Event<Fielder&> ballCaught;
    engine::Event<Fielder&> ballGathered;

    // Ten distinct positions in the order they were first drawn.
    static std::vector<FielderPositions> DrawPositions();
    void PlaceField();
    // The nearest fielder to the point; on a tie the earlier one.
    Fielder* Nearest(engine::Vec3 point) const;
    void ActivateChasers(engine::Vec3 restPoint, engine::Vec3 firstLanding,
                         engine::Vec3 secondLanding, FielderStratergy fs);
    void StopAllFielders();
    // Takes a fielder into the side: his catches and gathers are the side's.
    void Enlist(Fielder* fielder);

    void Start() override;

  private:
    void FileUnderStrokes(FielderPositions position, Fielder* fielder);
};
