/*
 * Shows one listed virtual camera by turning the others' game objects off, and runs coroutines
 * that draw the live camera's field of view towards a target. Setup copies the camera references
 * into the list and the stroke table, so they must be assigned before it and it must run before
 * the first switch. The easing looks up InSceneActiveCamera each frame, so a switch in mid-ease
 * passes the ease on to the new camera.
 */
#include "game/match/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CameraManager::Setup() {
    CamList = {BallTracker,         BaseCamera,          PauseCam,
               BallTrackerCamLeft,  BallTrackerCamRight, BowlerAngleCam,
               BowlerAngleCamZoom1, BatterAngleCamZoom1, PullCamera,
               CoverDriveCamera,    StraightDriveCamera, OnDriveCamera,
               OffDriveCamera};
    CacheCamera = BowlerAngleCam;
    using S = BattingStrokes;
    BattingStrokeToCameraDict = {
        {S::OnDrive, OffDriveCamera},      {S::StraightDrive, StraightDriveCamera},
        {S::OffDrive, OnDriveCamera},      {S::CoverDrive, OnDriveCamera},
        {S::CutDrive, OnDriveCamera},      {S::SquareCut, StraightDriveCamera},
        {S::LateCut, StraightDriveCamera}, {S::Glance, StraightDriveCamera},
        {S::LegGlide, PullCamera},         {S::Hook, StraightDriveCamera},
        {S::Pull, StraightDriveCamera}};
}

void CameraManager::SwitchCamera(engine::VirtualCamera* camera) {
    for (const Camera& c : CamList) {
        if (c)
            c->gameObject()->SetActive(false);
    }
    InSceneActiveCamera = camera;
    if (camera) {
        // Re-activating stamps it as the newest, so the rig shows it.
        camera->gameObject()->SetActive(false);
        camera->gameObject()->SetActive(true);
    }
}

void CameraManager::CacheThisCam(engine::VirtualCamera* camera) {
    CacheCamera = camera;
}

void CameraManager::SwitchToCacheCam() {
    SwitchCamera(CacheCamera.Get());
}

void CameraManager::CutToStrokeCamera(BattingStrokes stroke) {
    if (rig)
        rig->blendSeconds = 0;
    auto it = BattingStrokeToCameraDict.find(stroke);
    if (it != BattingStrokeToCameraDict.end())
        SwitchCamera(it->second.Get());
}

void CameraManager::CameraFovSetter(float val, float inTime) {
    // Stopping the old ease first keeps two routines from pulling the same lens towards different
    // targets.
    StopCoroutine(fovCache);
    if (isActiveAndEnabled())
        fovCache = StartCoroutine(FovEasing(val, inTime));
}

engine::Routine CameraManager::FovEasing(float target, float inTime) {
    float e = 0;
    while (e < inTime) {
        co_await engine::WaitForEndOfFrame();
        e += engine::Time::deltaTime() / inTime;
        // Starts from the current value, not the initial one: at 60 with target 20, a factor of
        // 0.1 gives 56.
        if (engine::VirtualCamera* live = InSceneActiveCamera.Get())
            live->fieldOfView = engine::Lerp(live->fieldOfView, target, engine::Clamp01(e));
    }
}

void CameraManager::StrokeFieldOfView() {
    // A handle apart from fovCache lets StrokeFov call CameraFovSetter without stopping itself.
    StopCoroutine(strokeFovCache);
    if (isActiveAndEnabled())
        strokeFovCache = StartCoroutine(StrokeFov());
}

engine::Routine CameraManager::StrokeFov() {
    CameraFovSetter(60, 10);
    co_await engine::WaitForSeconds(1);
    // Replaces the ease towards 60 after its first second, so that ease does not run to its end.
    CameraFovSetter(25, 10);
}
