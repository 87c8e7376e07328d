#include "game/scenes/StadiumScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeDetector.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/business/Sponsor.h"
#include "game/match/AnimationEventRelay.h"
#include "game/match/AnimationHandler.h"
#include "game/match/BallBezierFollow.h"
#include "game/match/BallDataManager.h"
#include "game/match/BallPositionsScriptableObject.h"
#include "game/match/BallRouteGenerator2.h"
#include "game/match/BallTypes.h"
#include "game/match/Batsman.h"
#include "game/match/Bowler.h"
#include "game/match/CameraManager.h"
#include "game/match/FielderManager.h"
#include "game/match/FigurePoseLibrary.h"
#include "game/match/FlyingBails.h"
#include "game/match/GameSceneManager.h"
#include "game/match/MatchDataLoader.h"
#include "game/match/MatchSeason.h"
#include "game/match/QTE_Point.h"
#include "game/match/RandomMoveThroughScene.h"
#include "game/match/ShotButtonFace.h"
#include "game/match/StadiumHelper.h"
#include "game/match/Umpire.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/StadiumDressing.h"
#include "game/scenes/StadiumHud.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/screens/team/TeamReportController.h"
#include "game/season/EventManager.h"
#include "game/ui/ShellWidgets.h"

#include <cmath>
#include <memory>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Vec2;
using engine::Vec3;
using Names = StadiumSceneNames;

namespace {

constexpr Color STUMP_WOOD = Color::Hex(0xF3E3C0);
constexpr Color BALL_RED = Color::Hex(0xC21E1E);
constexpr Color PAD_WHITE = Color::Hex(0xF5F5F5);
constexpr Color BAT_WILLOW = Color::Hex(0xE8C98F);
constexpr Color UMPIRE_COAT = Color::Hex(0xF0F0F0);
constexpr Color SKIN = Color::Hex(0xC99A6E);

constexpr float BOUNDARY_RADIUS = StadiumDressing::BOUNDARY_RADIUS;
constexpr Vec3 BATSMAN_AT{0, 0, -9};
constexpr Vec3 RUNNER_AT{-1.8f, 0, 8.8f};
constexpr Vec3 BOWLER_AT{-0.9f, 0, 8.5f};
constexpr Vec3 KEEPER_AT{0, 0, -13};
constexpr Vec3 UMPIRE_AT{1.6f, 0, 10.6f};
constexpr float STUMPS_Z = 10;
// Each clip blends in over this share of the one it follows.
constexpr float CROSS_FADE_SHARE = 0.12f;

std::shared_ptr<const engine::MeshData> Shared(engine::MeshData data) {
    return std::make_shared<const engine::MeshData>(std::move(data));
}

struct Meshes {
    std::shared_ptr<const engine::MeshData> box = Shared(engine::MeshFactory::Box({1, 1, 1}));
    std::shared_ptr<const engine::MeshData> sphere =
        Shared(engine::MeshFactory::Sphere(0.5f, 16, 10));
    std::shared_ptr<const engine::MeshData> capsule =
        Shared(engine::MeshFactory::Capsule(0.25f, 1.1f, 12, 4));
    std::shared_ptr<const engine::MeshData> cylinder =
        Shared(engine::MeshFactory::Cylinder(0.5f, 1, 16));
};

GameObject* Part(GameObject* parent, const std::string& name,
                 const std::shared_ptr<const engine::MeshData>& mesh, Vec3 at, Vec3 scale,
                 Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->color = color;
    return go;
}

const SponsorLogo* ClubSponsorLogo() {
    Overseer* user = OverseerManager::UserOverseer();
    return user && user->sponsor ? &user->sponsor->sponsorSprite : nullptr;
}

GameObject* BuildStumps(const Meshes& m, float z, bool trigger) {
    GameObject* stumps = GameObject::Create("Stumps");
    stumps->transform()->SetPosition({0, 0, z});
    for (int i = -1; i <= 1; ++i)
        Part(stumps, "Stump", m.cylinder, {static_cast<float>(i) * 0.1f, 0.36f, 0},
             {0.04f, 0.72f, 0.04f}, STUMP_WOOD);
    GameObject* bails =
        Part(stumps, "Bails", m.box, {0, 0.73f, 0}, {0.24f, 0.03f, 0.03f}, STUMP_WOOD);
    if (trigger) {
        stumps->tag = BallBezierFollow::STUMPS_TAG;
        auto* volume = stumps->AddComponent<engine::TriggerVolume>();
        volume->shape = engine::TriggerShape::Box;
        volume->center = {0, 0.38f, 0};
        volume->size = {0.24f, 0.76f, 0.1f};
        stumps->AddComponent<FlyingBails>()->bails = bails->transform();
    }
    return stumps;
}

struct Figure {
    GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    AnimationHandler* handler = nullptr;
};

// A joint of the skeleton: an empty pivot the parts hang from.
GameObject* Joint(GameObject* parent, const char* name, Vec3 at, engine::Skeleton& skeleton) {
    GameObject* joint = GameObject::Create(name, parent);
    joint->transform()->SetLocalPosition(at);
    skeleton.joints.emplace_back(name, joint->transform());
    return joint;
}

void BuildBody(const Meshes& m, GameObject* root, Color kit, bool withBat,
               engine::Skeleton& skeleton) {
    GameObject* spine = Joint(root, "Spine", {0, 0.82f, 0}, skeleton);
    Part(spine, "Torso", m.capsule, {0, 0.26f, 0}, {1, 0.85f, 0.8f}, kit);
    Part(spine, "Head", m.sphere, {0, 0.96f, 0}, {0.3f, 0.3f, 0.3f}, SKIN);
    for (auto [name, x] : {std::pair{"LeftArm", 0.3f}, std::pair{"RightArm", -0.3f}}) {
        GameObject* arm = Joint(spine, name, {x, 0.62f, 0}, skeleton);
        Part(arm, "Arm", m.box, {0, -0.3f, 0}, {0.1f, 0.6f, 0.1f}, kit);
        Part(arm, "Hand", m.sphere, {0, -0.62f, 0}, {0.11f, 0.11f, 0.11f}, SKIN);
    }
    for (auto [name, x] : {std::pair{"LeftLeg", 0.11f}, std::pair{"RightLeg", -0.11f}}) {
        GameObject* leg = Joint(root, name, {x, 0.82f, 0}, skeleton);
        Part(leg, "Leg", m.box, {0, -0.41f, 0}, {0.16f, 0.82f, 0.2f}, PAD_WHITE);
    }
    if (withBat) {
        GameObject* bat = Joint(spine, "Bat", {-0.12f, 0.05f, 0.32f}, skeleton);
        Part(bat, "Handle", m.box, {0, -0.1f, 0}, {0.04f, 0.2f, 0.04f}, BAT_WILLOW);
        Part(bat, "Blade", m.box, {0, -0.5f, 0}, {0.11f, 0.6f, 0.05f}, BAT_WILLOW);
    }
}

Figure BuildFigure(const Meshes& m, const std::string& name, Vec3 at, Color kit,
                   std::vector<engine::AnimationClip> clips, bool withBat) {
    Figure f;
    f.root = GameObject::Create(name);
    f.root->transform()->SetPosition(at);
    StadiumDressing::AddShadow(f.root, 0.45f);
    f.animator = f.root->AddComponent<engine::Animator>();
    f.animator->clips = std::move(clips);
    f.handler = f.root->AddComponent<AnimationHandler>();
    f.handler->anim = f.animator;
    f.handler->normalizedTransitionDuration = CROSS_FADE_SHARE;
    auto* skeleton = f.root->AddComponent<engine::Skeleton>();
    skeleton->anim = f.animator;
    if (const FigurePoseLibrary* library = FigurePoseLibrary::Loaded()) {
        if (const FigurePoseLibrary::Figure* poses = library->Find(name)) {
            skeleton->poses = poses->poses;
            skeleton->fallbackPose = poses->fallback;
        }
    }
    BuildBody(m, f.root, kit, withBat, *skeleton);
    return f;
}

engine::VirtualCamera* Camera(const std::string& name, Vec3 eye, Vec3 target, float fov,
                              bool active = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(eye);
    auto* camera = go->AddComponent<engine::VirtualCamera>();
    camera->lookAt = target;
    camera->fieldOfView = fov;
    go->SetActive(active);
    return camera;
}

void BuildCameras(BallDataManager& bdm, CameraManager& cm, engine::Transform* ball) {
    GameObject* rigObject = GameObject::Create("CameraRig");
    cm.rig = rigObject->AddComponent<engine::CameraRig>();
    cm.rig->blendSeconds = 0.6f;
    Vec3 batsman{0, 1, -9};
    bdm.BowlerAngleCam = Camera("BowlerAngleCam", {0, 7, 31}, {0, 0.9f, -9}, 24);
    bdm.BowlerAngleCamBatsmanZoom = Camera("BowlerAngleCamBatsmanZoom", {0, 2.6f, 6}, batsman, 32);
    bdm.BowlerAngleCamZoom1 = Camera("BowlerAngleCamZoom1", {0, 3, 14}, batsman, 30);
    bdm.BatterAngleCamZoom1 = Camera("BatterAngleCamZoom1", {0, 2.5f, -16}, {0, 1, 8}, 30);
    bdm.BaseCamera = Camera("BaseCamera", {0, 60, -60}, {}, 50);
    bdm.PauseCam = Camera("PauseCam", {0, 80, 1}, {}, 60);
    bdm.UmpireCam = Camera("UmpireCam", {3.6f, 2, 6}, {1.6f, 1.3f, 10.6f}, 40);
    bdm.BallTracker = Camera("BallTracker", {0, 30, -30}, {}, 60);
    bdm.BallTrackerCamLeft = Camera("BallTrackerCamLeft", {-45, 25, -20}, {}, 55);
    bdm.BallTrackerCamRight = Camera("BallTrackerCamRight", {45, 25, -20}, {}, 55);
    for (auto* c :
         {bdm.BallTracker.Get(), bdm.BallTrackerCamLeft.Get(), bdm.BallTrackerCamRight.Get()})
        c->follow = ball;
    cm.PullCamera = Camera("PullCamera", {-10, 14, -30}, {0, 0, 0}, 60);
    cm.CoverDriveCamera = Camera("CoverDriveCamera", {12, 14, -28}, {0, 0, 0}, 60);
    cm.StraightDriveCamera = Camera("StraightDriveCamera", {0, 16, -34}, {0, 0, 10}, 60);
    cm.OffDriveCamera = Camera("OffDriveCamera", {-16, 14, -30}, {0, 0, 10}, 60);
    cm.OnDriveCamera = Camera("OnDriveCamera", {16, 14, -30}, {0, 0, 10}, 60);
    for (auto* c : {cm.PullCamera.Get(), cm.CoverDriveCamera.Get(), cm.StraightDriveCamera.Get(),
                    cm.OffDriveCamera.Get(), cm.OnDriveCamera.Get()})
        c->follow = ball;
}

std::vector<engine::AnimationClip> BowlerClips() {
    return {{.name = "Idle", .length = 1, .loop = true},
            {.name = "run", .length = 3.2f, .events = {{3.0f, "Release"}}}};
}

std::vector<engine::AnimationClip> UmpireClips() {
    return {{.name = "Out", .length = 1.6f},
            {.name = "Four", .length = 1.6f},
            {.name = "Six", .length = 1.8f}};
}

std::vector<engine::AnimationClip> FielderClips() {
    return {{.name = Fielder::IDLE_CLIP, .length = 1, .loop = true},
            {.name = Fielder::RUNNING_CLIP, .length = 0.5f, .loop = true},
            {.name = Fielder::CATCH_CLIP, .length = 1}};
}

std::vector<BattingStyleData*> Strokes() {
    return engine::AssetDatabase::All<BattingStyleData>();
}

// The first stroke that plays from a direction: what a swipe there plays as a feint.
BattingStyleData* DefaultStroke(Direction direction) {
    for (BattingStyleData* s : Strokes()) {
        if (s->ShotDirection == direction)
            return s;
    }
    return nullptr;
}

Batsman* BuildBatsman(const Meshes& m, BallDataManager& bdm, Color kit) {
    std::vector<engine::AnimationClip> clips = {{.name = "Idle", .length = 1, .loop = true},
                                                {.name = "Disappointed", .length = 1.2f},
                                                {.name = "HeadDown", .length = 1.0f}};
    for (BattingStyleData* s : Strokes())
        clips.push_back(s->AnimationClip);
    Figure f = BuildFigure(m, "Batsman", BATSMAN_AT, kit, clips, true);
    f.root->transform()->SetLocalEulerAngles({0, 0, 0});
    auto* relay = f.root->AddComponent<BatsmanAnimationEventRelay>();
    relay->eventName = MatchDataLoader::CONTACT_EVENT;
    auto* batsman = f.root->AddComponent<Batsman>();
    batsman->BDM = &bdm;
    batsman->animHandler = f.handler;
    batsman->BatsmanAnimationEventRelayRef = relay;
    batsman->DisappointedAnimations = {clips[1], clips[2]};
    batsman->BallSpeed1 = 0.55f;
    batsman->BallSpeed2 = 0.5f;
    batsman->BallSpeed4 = 0.6f;
    batsman->BallSpeed6 = 0.5f;
    return batsman;
}

Bowler* BuildBowler(const Meshes& m, BallDataManager& bdm, Color kit) {
    Figure f = BuildFigure(m, "Bowler", BOWLER_AT, kit, BowlerClips(), false);
    f.root->transform()->SetLocalEulerAngles({0, 180, 0});
    GameObject* hand = GameObject::Create("BowlingHand", f.root);
    hand->transform()->SetLocalPosition({0.3f, 1.95f, 0.3f});
    auto* relay = f.root->AddComponent<BowlerAnimationEventRelay>();
    relay->eventName = "Release";
    auto* bowler = f.root->AddComponent<Bowler>();
    bowler->BDM = &bdm;
    auto bowlers = engine::AssetDatabase::All<BowlerData>();
    bowler->bowlerData = bowlers.empty() ? nullptr : bowlers.front();
    bowler->BowlerAnimationEventRelayRef = relay;
    bowler->anim = f.animator;
    bowler->animHandler = f.handler;
    bowler->BowlingHandPosition = hand->transform();
    bowler->bowlerAnimations = {{BowlerAnimationEnum::idle, BowlerClips()[0]},
                                {BowlerAnimationEnum::run, BowlerClips()[1]}};
    return bowler;
}

BallBezierFollow* BuildBall(const Meshes& m, BallDataManager& bdm) {
    GameObject* go = Part(nullptr, "Ball", m.sphere, BOWLER_AT + Vec3{0, 1.9f, 0},
                          {0.22f, 0.22f, 0.22f}, BALL_RED);
    go->tag = BallBezierFollow::BALL_TAG;
    auto* volume = go->AddComponent<engine::TriggerVolume>();
    volume->radius = 0.11f;
    volume->moving = true;
    auto* ball = go->AddComponent<BallBezierFollow>();
    ball->BDM = &bdm;
    go->SetActive(false);
    return ball;
}

QTE_Point* BuildZone(const std::string& name, QTE_Type type, Vec3 at, Vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* volume = go->AddComponent<engine::TriggerVolume>();
    volume->shape = engine::TriggerShape::Box;
    volume->size = size;
    auto* zone = go->AddComponent<QTE_Point>();
    zone->qteType = type;
    return zone;
}

FielderManager* BuildField(const Meshes& m, BallDataManager& bdm, Color kit) {
    GameObject* go = GameObject::Create("FielderManager");
    auto* fm = go->AddComponent<FielderManager>();
    fm->BDM = &bdm;
    fm->BPSO = bdm.BPSO;
    auto meshes = std::make_shared<Meshes>(m);
    fm->Fielder_GO = [meshes, kit](FielderPositions, Vec3 at) {
        Figure f = BuildFigure(*meshes, "Fielder", at, kit, FielderClips(), false);
        auto* volume = f.root->AddComponent<engine::TriggerVolume>();
        volume->radius = 1.0f;
        volume->center = {0, 1, 0};
        auto* fielder = f.root->AddComponent<Fielder>();
        fielder->anim = f.animator;
        return fielder;
    };
    return fm;
}

void BuildWorld(BallDataManager& bdm) {
    Meshes m;
    Color userKit = GameSceneManager::JerseyOf(GameSceneManager::UserNationality());
    Color opponentKit = GameSceneManager::JerseyOf(MatchSeason::Opponent());
    StadiumDressing::Build(ClubSponsorLogo(), {.home = userKit, .away = opponentKit});
    BuildStumps(m, -STUMPS_Z, true);
    BuildStumps(m, STUMPS_Z, false);
    bdm.BatsmanRef = BuildBatsman(m, bdm, userKit);
    BuildFigure(m, "NonStriker", RUNNER_AT, userKit, {{.name = "Idle", .length = 1, .loop = true}},
                true);
    bdm.BowlerRef = BuildBowler(m, bdm, opponentKit);
    Figure keeper =
        BuildFigure(m, "Keeper", KEEPER_AT, opponentKit, {{.name = "Idle", .length = 1}}, false);
    keeper.root->transform()->SetLocalEulerAngles({0, 0, 0});
    Figure umpire = BuildFigure(m, "Umpire", UMPIRE_AT, UMPIRE_COAT, UmpireClips(), false);
    umpire.root->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* ump = umpire.root->AddComponent<Umpire>();
    ump->BDM = &bdm;
    ump->animHandler = umpire.handler;
    ump->umpireAnimationClips = {
        {0, "Out", UmpireClips()[0]}, {4, "Four", UmpireClips()[1]}, {6, "Six", UmpireClips()[2]}};
    bdm.Umpire = ump;
    bdm.BallRef = BuildBall(m, bdm);
    bdm.QTE_Points = {
        BuildZone("SlowMotionZone", QTE_Type::SlowMotionQTE, {0, 2, -4.2f}, {8, 10, 1.4f}),
        BuildZone("DetectionZone", QTE_Type::DetectButtonsQTE, {0, 2, -8.2f}, {8, 10, 2.4f})};
    bdm.FM = BuildField(m, bdm, opponentKit);
}

void BuildControllers(GameObject* root, BallDataManager*& bdm, GameSceneManager*& gsm) {
    auto* stadium = root->AddComponent<StadiumHelper>();
    stadium->CirclesToCheckAgainst = {{{0, 0, 0}, BOUNDARY_RADIUS}};
    gsm = root->AddComponent<GameSceneManager>();
    bdm = root->AddComponent<BallDataManager>();
    bdm->BPSO = engine::AssetDatabase::Find<BallPositionsScriptableObject>(
        BallPositionsScriptableObject::ASSET_NAME);
    auto* types = root->AddComponent<BallTypes>();
    types->BallPositionsData = bdm->BPSO;
    bdm->BallTypes = types;
    auto* brg = root->AddComponent<BallRouteGenerator2>();
    brg->BDM = bdm;
    bdm->BRG2 = brg;
    bdm->CM = root->AddComponent<CameraManager>();
    bdm->GameSceneManagerRef = gsm;
    gsm->BDM = bdm;
}

}  // namespace

void BuildStadiumScene(engine::Scene&) {
    GameObject* root = GameObject::Create("MatchControllers");
    BallDataManager* bdm = nullptr;
    GameSceneManager* gsm = nullptr;
    BuildControllers(root, bdm, gsm);
    BuildWorld(*bdm);
    BuildCameras(*bdm, *bdm->CM, bdm->BallRef->transform());
    BuildStadiumHud(*bdm, *gsm);
    BuildLineupWindow(*bdm);
    gsm->TP = CurtainBuilder::Build(false);
    StoreHitProcessorData* records[] = {&bdm->UpButtonData,        &bdm->DownButtonData,
                                        &bdm->LeftButtonData,      &bdm->RightButtonData,
                                        &bdm->UpLeftButtonData,    &bdm->UpRightButtonData,
                                        &bdm->DownRightButtonData, &bdm->DownLeftButtonData};
    for (size_t i = 0; i < 8; ++i)
        records[i]->defaultBSD = DefaultStroke(BUTTON_ORDER[i]);
    GameObject* roaming = GameObject::Create("RandomMoveThroughSceneCamera");
    auto* camera = roaming->AddComponent<engine::VirtualCamera>();
    camera->fieldOfView = 50;
    roaming->AddComponent<RandomMoveThroughScene>();
    gsm->RandomMoveThroughSceneCamera = roaming;
    if (bdm->TeamLineupManagerRef)
        bdm->TeamLineupManagerRef->RandomMoveThroughSceneCamera = roaming;
    EventManager* matchEnd = MatchOverScreenBuilder::Build();
    matchEnd->BDM = bdm;
    matchEnd->roamingCamera = roaming;
    matchEnd->TRC_Ref->TeamLineupManager = bdm->TeamLineupManagerRef;
    bdm->EventManagerRef = matchEnd;
    BuildTutorialOverlay({.tutorialNum = StadiumSceneNames::IN_MATCH_TUTORIAL_STEP,
                          .inGameTutorialNum = 1,
                          .withLevels = false});
}
