// Switches the match's virtual cameras and eases the live camera's field of view.
#pragma once

#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/match/MatchTypes.h"

#include <map>
#include <vector>

class CameraManager : public engine::Component {
  public:
    using Camera = engine::Ref<engine::VirtualCamera>;

    engine::Ref<engine::CameraRig> rig;
    Camera CacheCamera;
    Camera InSceneActiveCamera;
    Camera BallTracker, BaseCamera, PauseCam, BallTrackerCamLeft, BallTrackerCamRight,
        BowlerAngleCam, BowlerAngleCamZoom1, BatterAngleCamZoom1, BowlerAngleCamBatsmanZoom,
        UmpireCam, PullCamera, CoverDriveCamera, StraightDriveCamera, OffDriveCamera, OnDriveCamera;
    std::map<BattingStrokes, Camera> BattingStrokeToCameraDict;

    // Lists the switchable cameras and the stroke table.
    void Setup();
    void SwitchCamera(engine::VirtualCamera* camera);
    void CacheThisCam(engine::VirtualCamera* camera);
    void SwitchToCacheCam();
    void CameraFovSetter(float val, float inTime);
    // At contact: an instant cut to the stroke's camera.
    void CutToStrokeCamera(BattingStrokes stroke);
    // At a stroke's launch: wide, then closing in again a second later.
    void StrokeFieldOfView();

  private:
    engine::Routine FovEasing(float target, float inTime);
    engine::Routine StrokeFov();
    std::vector<Camera> CamList;
    engine::RoutineHandle fovCache;
    engine::RoutineHandle strokeFovCache;
};
