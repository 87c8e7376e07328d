/*
 * Assembles a playable match in code: the controllers first, then the ground with its figures,
 * ball and trigger zones, then the cameras and the on-screen controls. The scene entry point
 * either hands over to a replay or builds this ground and links the lineup and match-end windows
 * to it. BallDataManager is the hub: builders store what they make in its fields and later steps
 * read those fields, so the order of calls matters. A figure is a root with animation components
 * and a tree of joints, to which its match role, if it has one, is added.
 */
#include "game/scenes/StadiumScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/app/Application.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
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
#include "game/framework/AnimationHandler.h"
#include "game/match/AnimationEventRelay.h"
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
#include "game/match/Keeper.h"
#include "game/match/MatchDataLoader.h"
#include "game/match/MatchSeason.h"
#include "game/match/PauseOnHide.h"
#include "game/match/QTE_Point.h"
#include "game/match/RandomMoveThroughScene.h"
#include "game/match/ReplayRequest.h"
#include "game/match/ShotButtonFace.h"
#include "game/match/StadiumHelper.h"
#include "game/match/Umpire.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Sponsor.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/MatchOverScreenBuilder.h"
#include "game/scenes/ReplayStadiumBuilder.h"
#include "game/scenes/StadiumDressing.h"
#include "game/scenes/StadiumHud.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/screens/team/TeamLineupManager.h"
#include "game/screens/team/TeamReportController.h"
#include "game/season/EventManager.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/SoundManager.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

using engine::Color;
using engine::GameObject;
using engine::RectDef;
using engine::Vec2;
using engine::Vec3;
using Names = StadiumSceneNames;

namespace {

constexpr Color STUMP_WOOD = Color::Hex(0xF3E3C0);
constexpr Color BALL_RED = Color::Hex(0xC21E1E);
// The struck ball's streak: as wide as the ball where it leaves it, thinning and fading behind.
constexpr Color BALL_TRAIL = Color::Hex(0xFFF4E0, 0.7f);
constexpr float BALL_TRAIL_SECONDS = 0.45f;
// Equals the ball's scale in BuildBall, whose trigger radius of 0.11 is half of it; change the
// three together.
constexpr float BALL_TRAIL_WIDTH = 0.22f;
constexpr Color PAD_WHITE = Color::Hex(0xF5F5F5);
constexpr Color BAT_WILLOW = Color::Hex(0xE8C98F);
constexpr Color UMPIRE_COAT = Color::Hex(0xF0F0F0);
constexpr Color SKIN = Color::Hex(0xC99A6E);
constexpr Color SHOE = Color::Hex(0x2B2B30);

// Taken from the dressing so that the circle StadiumHelper checks against has the same radius the
// dressing declares for the boundary.
constexpr float BOUNDARY_RADIUS = StadiumDressing::BOUNDARY_RADIUS;
// The pitch runs along z with its middle at the origin. The striker's end is negative: he stands
// one unit in front of the stumps at -10 and the keeper three units behind them, while the bowler,
// non-striker and umpire are at the positive end.
constexpr Vec3 BATSMAN_AT{0, 0, -9};
// Wide of the bowler's run, so his follow-through passes clear of the non-striker.
constexpr Vec3 RUNNER_AT{-2.8f, 0, 8.6f};
constexpr Vec3 BOWLER_AT{-0.9f, 0, 8.5f};
constexpr Vec3 KEEPER_AT{0, 0, -13};
constexpr Vec3 UMPIRE_AT{1.6f, 0, 10.6f};
// Distance of each wicket from the middle, used with both signs, so the wickets stand 20 units
// apart.
constexpr float STUMPS_Z = 10;
// Each clip blends in over this share of the one it follows.
constexpr float CROSS_FADE_SHARE = 0.12f;
// Every figure's stance, played from the first frame.
constexpr const char* IDLE = "Idle";

// Wraps a mesh as shared and read-only, so many renderers can hold the same geometry without one
// of them altering it for the rest.
std::shared_ptr<const engine::MeshData> Shared(engine::MeshData data) {
    return std::make_shared<const engine::MeshData>(std::move(data));
}

// The four shapes that the figures, stumps and ball are made from. The box, sphere and cylinder
// measure one unit across, so a part's scale is its size in the world. Copying this struct copies
// pointers, not geometry.
struct Meshes {
    std::shared_ptr<const engine::MeshData> box = Shared(engine::MeshFactory::Box({1, 1, 1}));
    std::shared_ptr<const engine::MeshData> sphere =
        Shared(engine::MeshFactory::Sphere(0.5f, 16, 10));
    std::shared_ptr<const engine::MeshData> capsule =
        Shared(engine::MeshFactory::Capsule(0.25f, 1.1f, 12, 4));
    std::shared_ptr<const engine::MeshData> cylinder =
        Shared(engine::MeshFactory::Cylinder(0.5f, 1, 16));
};

// Creates one coloured piece under a parent. Body parts hang from joints and not from other parts,
// so the scale set here does not stretch anything further down the figure. The ball passes a null
// parent, and its position is then a world position.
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

// Gathers what the dressing needs for the boards. The logo and sponsor name keep their defaults
// when there is no user overseer or he has no sponsor, so both pointers are tested before use.
BoardDesign ClubBoards(Nationality opponent, Color userKit, Color opponentKit) {
    BoardDesign design{.home = GameSceneManager::UserNationality(),
                       .away = opponent,
                       .colours = {.home = userKit, .away = opponentKit}};
    Overseer* user = OverseerManager::UserOverseer();
    if (user && user->sponsor) {
        design.logo = user->sponsor->sponsorSprite;
        design.sponsorName = user->sponsor->sponsorName;
    }
    return design;
}

// Builds one wicket on the ground at the given z. Only the striker's wicket asks for the trigger,
// which adds the tag, the volume and the flying bails; the bowler's wicket is scenery.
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
        // The box is centred at half its height of 0.76, so it reaches from the ground to just
        // over the bails, whose top is at 0.745. Its width of 0.24 matches the outer stumps:
        // centres at 0.1 either side plus a radius of 0.02 each.
        volume->center = {0, 0.38f, 0};
        volume->size = {0.24f, 0.76f, 0.1f};
        stumps->AddComponent<FlyingBails>()->bails = bails->transform();
    }
    return stumps;
}

// What BuildFigure hands back so that the caller can add a role component to the root and wire it
// to the animation. The pointers are plain references to objects in the scene.
struct Figure {
    GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    AnimationHandler* handler = nullptr;
};

// A joint of the skeleton: an empty pivot the parts hang from.
GameObject* Joint(GameObject* parent, const char* name, Vec3 at, engine::Skeleton& skeleton) {
    GameObject* joint = GameObject::Create(name, parent);
    joint->transform()->SetLocalPosition(at);
    // Registers the pivot under its name, which makes it known to the skeleton. A pivot made
    // without this step would stay where it was built.
    skeleton.joints.emplace_back(name, joint->transform());
    return joint;
}

// A limb of two parts hinged in the middle (arm and elbow, leg and knee), hanging from `at`.
struct Limb {
    // Names of the two joints: the one at the top of the limb and the hinge halfway down.
    const char* upper;
    const char* lower;
    Vec3 at;
    // Only x and z are read; the height of each part comes from the length.
    Vec3 thickness;
    float length;
    Color color;
};

GameObject* BuildLimb(const Meshes& m, GameObject* parent, const Limb& limb,
                      engine::Skeleton& skeleton) {
    GameObject* top = Joint(parent, limb.upper, limb.at, skeleton);
    // Each part is half the limb long and is centred half of that below its pivot, so it swings
    // from its upper end. An arm of 0.6 has a half of 0.3: the upper part covers 0 to -0.3, the
    // elbow sits at -0.3 and the lower part ends at -0.6.
    float half = limb.length / 2;
    Part(top, "Upper", m.box, {0, -half / 2, 0}, {limb.thickness.x, half, limb.thickness.z},
         limb.color);
    GameObject* hinge = Joint(top, limb.lower, {0, -half, 0}, skeleton);
    Part(hinge, "Lower", m.box, {0, -half / 2, 0},
         {limb.thickness.x * 0.9f, half, limb.thickness.z * 0.9f}, limb.color);
    // The hinge is returned, not the top joint, so that a hand or shoe attached to it follows the
    // bend of the elbow or knee.
    return hinge;
}

// The body hangs from "Body" at the hips, so a pose can lower, tilt or lay down the whole figure
// (a crouch, a dive) while its root stays where the match puts it.
void BuildBody(const Meshes& m, GameObject* root, Color kit, bool withBat,
               engine::Skeleton& skeleton) {
    // The hip height follows from the leg: 0.82 less the length of 0.78 leaves the shin's end 0.04
    // above the root, where the shoe covers it. Change the leg length and this height together, or
    // the figure floats or sinks.
    GameObject* body = Joint(root, "Body", {0, 0.82f, 0}, skeleton);
    // The arms, head and bat hang from the spine and the legs from the body, so bending the spine
    // leaves the legs planted while moving the body carries everything.
    GameObject* spine = Joint(body, "Spine", {0, 0, 0}, skeleton);
    Part(spine, "Torso", m.capsule, {0, 0.26f, 0}, {1, 0.85f, 0.8f}, kit);
    Part(spine, "Head", m.sphere, {0, 0.96f, 0}, {0.3f, 0.3f, 0.3f}, SKIN);
    for (auto [upper, lower, x] :
         {std::tuple{"LeftArm", "LeftElbow", 0.3f}, std::tuple{"RightArm", "RightElbow", -0.3f}}) {
        // The limb is built downward from the shoulder at x and 0.62 above the hips. The left side
        // is at positive x, with the figure's front towards positive z.
        GameObject* forearm = BuildLimb(
            m, spine, {upper, lower, {x, 0.62f, 0}, {0.1f, 0, 0.1f}, 0.6f, kit}, skeleton);
        Part(forearm, "Hand", m.sphere, {0, -0.32f, 0}, {0.11f, 0.11f, 0.11f}, SKIN);
    }
    for (auto [upper, lower, x] :
         {std::tuple{"LeftLeg", "LeftKnee", 0.11f}, std::tuple{"RightLeg", "RightKnee", -0.11f}}) {
        GameObject* shin = BuildLimb(
            m, body, {upper, lower, {x, 0, 0}, {0.16f, 0, 0.2f}, 0.78f, PAD_WHITE}, skeleton);
        Part(shin, "Shoe", m.box, {0, -0.41f, 0.05f}, {0.14f, 0.07f, 0.26f}, SHOE);
    }
    if (withBat) {
        // The bat has its own joint on the spine and is not a child of a hand, so moving an arm
        // does not move it; a pose has to place the bat and the hands to agree. At rest the blade
        // ends 0.8 below the joint, which is 0.87 up, so its tip clears the ground by 0.07.
        GameObject* bat = Joint(spine, "Bat", {-0.12f, 0.05f, 0.32f}, skeleton);
        Part(bat, "Handle", m.box, {0, -0.1f, 0}, {0.04f, 0.2f, 0.04f}, BAT_WILLOW);
        Part(bat, "Blade", m.box, {0, -0.5f, 0}, {0.11f, 0.6f, 0.05f}, BAT_WILLOW);
    }
}

// Builds the common part of a person: shadow, animator, handler, skeleton and body. The name does
// more than label the object, since it is also the key for looking up poses, so renaming a figure
// can cost it its poses.
Figure BuildFigure(const Meshes& m, const std::string& name, Vec3 at, Color kit,
                   std::vector<engine::AnimationClip> clips, bool withBat) {
    Figure f;
    f.root = GameObject::Create(name);
    f.root->transform()->SetPosition(at);
    StadiumDressing::AddShadow(f.root, 0.45f);
    f.animator = f.root->AddComponent<engine::Animator>();
    f.animator->clips = std::move(clips);
    // The stance is found by name and not by position, because the clip lists do not agree on
    // where it stands. A list without one leaves the default clip unset.
    if (f.animator->FindClip(IDLE))
        f.animator->defaultClip = IDLE;
    f.handler = f.root->AddComponent<AnimationHandler>();
    f.handler->anim = f.animator;
    f.handler->normalizedTransitionDuration = CROSS_FADE_SHARE;
    auto* skeleton = f.root->AddComponent<engine::Skeleton>();
    skeleton->anim = f.animator;
    const engine::Application* app = engine::Application::Current();
    // With no running application, or a headless one, nobody sees the figure, and the skeleton is
    // told so.
    skeleton->unseen = !app || app->IsHeadless();
    // Both the library and the figure's entry in it may be absent; the skeleton then keeps its own
    // default poses and the figure is still built.
    if (const FigurePoseLibrary* library = FigurePoseLibrary::Loaded()) {
        if (const FigurePoseLibrary::Figure* poses = library->Find(name)) {
            skeleton->poses = poses->poses;
            skeleton->fallbackPose = poses->fallback;
        }
    }
    // The skeleton component must exist before the body, because each joint adds itself to the
    // skeleton as it is created.
    BuildBody(m, f.root, kit, withBat, *skeleton);
    return f;
}

// Creates a fixed camera with a position, a target and a field of view. The calls in BuildCameras
// leave the last argument out, so those cameras start inactive and none is chosen here.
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

// A camera that follows the ball keeps it framed with the ground and the stands, however high,
// far or near it flies.
void FollowTheBall(engine::VirtualCamera& camera, engine::Transform* ball) {
    // Following is added on top of the fixed position and target the camera was created with, and
    // the framing is switched on with it.
    camera.follow = ball;
    camera.framing.enabled = true;
}

// Stores the match cameras in BallDataManager and the stroke cameras in CameraManager. The ball
// must already exist, as the tracking and stroke cameras take its transform. UmpireCam stands
// about 17 units from its target, so an angle of 10 degrees there spans about 3 units, against a
// figure about 1.93 tall.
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
    // The offset of 1 in z keeps the view from pointing exactly straight down, where the look
    // direction would coincide with the up axis.
    bdm.PauseCam = Camera("PauseCam", {0, 80, 1}, {}, 60);
    // The umpire is seen from well down the pitch: the easing of the field of view runs on into
    // his signal (as narrow as 10 degrees after a catch), and he must stay whole in the picture.
    bdm.UmpireCam = Camera("UmpireCam", {7.6f, 1.7f, -5.5f}, UMPIRE_AT + Vec3{0, 1.15f, 0}, 25);
    bdm.BallTracker = Camera("BallTracker", {0, 30, -30}, {}, 60);
    bdm.BallTrackerCamLeft = Camera("BallTrackerCamLeft", {-45, 25, -20}, {}, 55);
    bdm.BallTrackerCamRight = Camera("BallTrackerCamRight", {45, 25, -20}, {}, 55);
    for (auto* c :
         {bdm.BallTracker.Get(), bdm.BallTrackerCamLeft.Get(), bdm.BallTrackerCamRight.Get()})
        FollowTheBall(*c, ball);
    cm.PullCamera = Camera("PullCamera", {-10, 14, -30}, {0, 0, 0}, 60);
    cm.CoverDriveCamera = Camera("CoverDriveCamera", {12, 14, -28}, {0, 0, 0}, 60);
    cm.StraightDriveCamera = Camera("StraightDriveCamera", {0, 16, -34}, {0, 0, 10}, 60);
    cm.OffDriveCamera = Camera("OffDriveCamera", {-16, 14, -30}, {0, 0, 10}, 60);
    cm.OnDriveCamera = Camera("OnDriveCamera", {16, 14, -30}, {0, 0, 10}, 60);
    for (auto* c : {cm.PullCamera.Get(), cm.CoverDriveCamera.Get(), cm.StraightDriveCamera.Get(),
                    cm.OffDriveCamera.Get(), cm.OnDriveCamera.Get()})
        FollowTheBall(*c, ball);
}

// A clip that settles back into the figure's stance when it ends.
engine::AnimationClip Settling(const std::string& name, float length, float blend = 0.4f) {
    // The stance is named as the next clip, so the figure's list must also contain a Stance for
    // this to lead anywhere.
    return {.name = name, .length = length, .next = IDLE, .nextBlend = blend};
}

engine::AnimationClip Stance(float length) {
    return {.name = IDLE, .length = length, .loop = true};
}

// The run-up ends in the delivery stride and the release; the swing of the delivery and the
// follow-through play after it.
std::vector<engine::AnimationClip> BowlerClips() {
    // BuildBowler picks the first four by index, so their order is fixed. The follow-through is
    // not in its table and is reached by name from either swing. The release event comes at 3.0 of
    // the run's 3.2 and must keep the name the bowler's relay is given.
    return {Stance(2.4f),
            {.name = "run", .length = 3.2f, .events = {{3.0f, "Release"}}, .next = IDLE},
            {.name = "inSwing", .length = 0.6f, .next = "followThrough", .nextBlend = 0.1f},
            {.name = "outSwing", .length = 0.6f, .next = "followThrough", .nextBlend = 0.1f},
            Settling("followThrough", 1.4f, 0.6f)};
}

// The match waits for a signal's length, so these lengths pace the ball; each signal is held to
// its last frame and the umpire eases back into his stance over the wait that follows.
std::vector<engine::AnimationClip> UmpireClips() {
    // BuildWorld takes the first three by index as the signals for 0, 4 and 6, so the stance has
    // to stay behind them.
    return {Settling("Out", 1.6f, 1), Settling("Four", 1.6f, 1), Settling("Six", 1.8f, 1),
            Stance(3)};
}

// The take is read by the pose as the catch or the gather it was, standing or diving; a throw
// back, cosmetic only, follows it, quick enough to be seen before the field is reset for the next
// ball.
std::vector<engine::AnimationClip> FielderClips() {
    // The running clip loops and has no successor, so it lasts until another clip is played. A
    // catch leads on by itself: 0.6 for the take and 0.8 for the throw, 1.4 in all before the
    // stance.
    return {Stance(2),
            {.name = Fielder::RUNNING_CLIP, .length = 0.56f, .loop = true},
            {.name = Fielder::CATCH_CLIP,
             .length = 0.6f,
             .next = Fielder::THROW_CLIP,
             .nextBlend = 0.2f},
            Settling(Fielder::THROW_CLIP, 0.8f, 0.4f)};
}

std::vector<engine::AnimationClip> KeeperClips() {
    return {Stance(1.8f), Settling("Take", 0.9f, 0.3f)};
}

std::vector<BattingStyleData*> Strokes() {
    return engine::AssetDatabase::All<BattingStyleData>();
}

// The first stroke that plays from a direction: what a swipe there plays as a feint.
BattingStyleData* DefaultStroke(Direction direction) {
    // The result depends on the order in which the database lists the strokes. A direction without
    // a stroke gives null, which is then stored as that button's default.
    for (BattingStyleData* s : Strokes()) {
        if (s->ShotDirection == direction)
            return s;
    }
    return nullptr;
}

Batsman* BuildBatsman(const Meshes& m, Color kit) {
    // The disappointed clips' lengths pace a missed ball; every stroke settles back slowly into
    // the stance it left, so the follow-through is held while the ball flies.
    std::vector<engine::AnimationClip> clips = {Stance(2.6f), Settling("Disappointed", 1.2f, 0.6f),
                                                Settling("HeadDown", 1.0f, 0.6f),
                                                Settling(Batsman::MISS_CLIP, 0.9f, 0.5f)};
    for (BattingStyleData* s : Strokes()) {
        // Works on a copy, so the successor and blend set below stay out of the shared stroke
        // asset.
        engine::AnimationClip stroke = s->AnimationClip;
        stroke.next = IDLE;
        stroke.nextBlend = 1.2f;
        clips.push_back(stroke);
    }
    // The list is passed by value and copied, so the two disappointed clips can still be read from
    // it by index further down. They are the second and third entries, after the stance.
    Figure f = BuildFigure(m, "Batsman", BATSMAN_AT, kit, clips, true);
    f.root->transform()->SetLocalEulerAngles({0, 0, 0});
    auto* relay = f.root->AddComponent<BatsmanAnimationEventRelay>();
    // The relay is matched to the stroke clips by this event name, taken from the loader's
    // constant so that the two share one spelling.
    relay->eventName = MatchDataLoader::CONTACT_EVENT;
    auto* batsman = f.root->AddComponent<Batsman>();
    batsman->animHandler = f.handler;
    batsman->BatsmanAnimationEventRelayRef = relay;
    batsman->DisappointedAnimations = {clips[1], clips[2]};
    batsman->BallSpeed1 = 0.55f;
    batsman->BallSpeed2 = 0.5f;
    batsman->BallSpeed4 = 0.6f;
    batsman->BallSpeed6 = 0.5f;
    return batsman;
}

Bowler* BuildBowler(const Meshes& m, Color kit) {
    Figure f = BuildFigure(m, "Bowler", BOWLER_AT, kit, BowlerClips(), false);
    // Turned by 180 degrees, the bowler faces negative z, towards the batsman.
    f.root->transform()->SetLocalEulerAngles({0, 180, 0});
    GameObject* hand = GameObject::Create("BowlingHand", f.root);
    // The offset is local and turns with the bowler: from his place at (-0.9, 0, 8.5) the hand
    // comes out at (-1.2, 1.95, 8.2) in the world, in front of him. It hangs from the root and not
    // from an arm joint, so poses do not move it.
    hand->transform()->SetLocalPosition({0.3f, 1.95f, 0.3f});
    auto* relay = f.root->AddComponent<BowlerAnimationEventRelay>();
    relay->eventName = "Release";
    auto* bowler = f.root->AddComponent<Bowler>();
    auto bowlers = engine::AssetDatabase::All<BowlerData>();
    // The first bowler in the database is the starting choice, or null when there is none.
    bowler->bowlerData = bowlers.empty() ? nullptr : bowlers.front();
    bowler->BowlerAnimationEventRelayRef = relay;
    bowler->anim = f.animator;
    bowler->animHandler = f.handler;
    bowler->BowlingHandPosition = hand->transform();
    // A second, equal list is made because the first was given to the animator. The table below
    // links each match action to its clip by position.
    const std::vector<engine::AnimationClip> clips = BowlerClips();
    bowler->bowlerAnimations = {{BowlerAnimationEnum::idle, clips[0]},
                                {BowlerAnimationEnum::run, clips[1]},
                                {BowlerAnimationEnum::inSwing, clips[2]},
                                {BowlerAnimationEnum::outSwing, clips[3]}};
    return bowler;
}

BallBezierFollow* BuildBall(const Meshes& m) {
    GameObject* go = Part(nullptr, "Ball", m.sphere, BOWLER_AT + Vec3{0, 1.9f, 0},
                          {0.22f, 0.22f, 0.22f}, BALL_RED);
    go->tag = BallBezierFollow::BALL_TAG;
    auto* volume = go->AddComponent<engine::TriggerVolume>();
    // Half the ball's scale of 0.22, so the trigger is as large as the ball that is drawn.
    volume->radius = 0.11f;
    volume->moving = true;
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = BALL_TRAIL_SECONDS;
    trail->startWidth = BALL_TRAIL_WIDTH;
    trail->startColor = BALL_TRAIL;
    trail->endColor = BALL_TRAIL.WithAlpha(0);
    // The ball starts inactive and without a streak. Both are states to leave later, when it is in
    // play; an emitting trail would draw a line as the ball is put in place.
    trail->emitting = false;
    auto* ball = go->AddComponent<BallBezierFollow>();
    go->SetActive(false);
    return ball;
}

// Makes an invisible box across the pitch that carries the kind of quick-time event it stands for.
// The position is the centre and the size is the full extent.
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

FielderManager* BuildField(const Meshes& m, const BallDataManager& bdm, Color kit) {
    GameObject* go = GameObject::Create("FielderManager");
    auto* fm = go->AddComponent<FielderManager>();
    // Copied from BallDataManager, so the controllers must have been built first.
    fm->BPSO = bdm.BPSO;
    // The factory outlives this call and the Meshes in BuildWorld, so it holds a shared copy
    // instead of a reference to that local.
    auto meshes = std::make_shared<Meshes>(m);
    // Leaves the making of fielders to the manager, which supplies the place of each. The position
    // name is ignored, so the fielders differ only in where they stand. The trigger sphere of
    // radius 1 is centred 1 above the ground and thus covers a fielder from the feet to just over
    // the head.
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

// The shared pieces each figure and the route builder work with, handed in rather than looked
// up through the match controller.
void HandInShared(BallDataManager& bdm, Keeper& keeper) {
    // These are copies of the references as they stand now. The batsman, bowler, ball, fielder
    // manager, route builder and camera manager must all be set already, and replacing one later
    // in BallDataManager would not reach the objects given the old one.
    BallBezierFollow* ball = bdm.BallRef.Get();
    ball->CM = bdm.CM;
    bdm.BatsmanRef->BallRef = ball;
    bdm.BatsmanRef->BRG2 = bdm.BRG2;
    bdm.BatsmanRef->CM = bdm.CM;
    bdm.BowlerRef->BallRef = ball;
    keeper.BallRef = ball;
    BallRouteGenerator2& routes = *bdm.BRG2;
    routes.BallRef = ball;
    routes.BallTypes = bdm.BallTypes;
    routes.BatsmanRef = bdm.BatsmanRef;
    routes.BowlerRef = bdm.BowlerRef;
    routes.FM = bdm.FM;
}

// Puts the ground and the people in place, filling the hub as it goes. The user's kit goes to the
// two batsmen and the opponent's to the bowler, keeper and fielders, so the user's side is the one
// that bats.
void BuildWorld(BallDataManager& bdm, Nationality opponent) {
    Meshes m;
    Color userKit = GameSceneManager::JerseyOf(GameSceneManager::UserNationality());
    Color opponentKit = GameSceneManager::JerseyOf(opponent);
    StadiumDressing::Build(ClubBoards(opponent, userKit, opponentKit));
    BuildStumps(m, -STUMPS_Z, true);
    BuildStumps(m, STUMPS_Z, false);
    bdm.BatsmanRef = BuildBatsman(m, userKit);
    // The non-striker is given only a stance and no role component, and nothing keeps a reference
    // to him here.
    BuildFigure(m, "NonStriker", RUNNER_AT, userKit, {Stance(2.8f)}, true);
    bdm.BowlerRef = BuildBowler(m, opponentKit);
    Figure keeper = BuildFigure(m, "Keeper", KEEPER_AT, opponentKit, KeeperClips(), false);
    keeper.root->transform()->SetLocalEulerAngles({0, 0, 0});
    auto* keeperRole = keeper.root->AddComponent<Keeper>();
    keeperRole->anim = keeper.animator;
    keeperRole->animHandler = keeper.handler;
    Figure umpire = BuildFigure(m, "Umpire", UMPIRE_AT, UMPIRE_COAT, UmpireClips(), false);
    umpire.root->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* ump = umpire.root->AddComponent<Umpire>();
    ump->animHandler = umpire.handler;
    // The numbers are the keys of the signals: 0 for out, 4 and 6 for the boundaries.
    ump->umpireAnimationClips = {
        {0, "Out", UmpireClips()[0]}, {4, "Four", UmpireClips()[1]}, {6, "Six", UmpireClips()[2]}};
    bdm.Umpire = ump;
    bdm.BallRef = BuildBall(m);
    // A delivery travels towards negative z and meets the zones in this order. Slow motion covers
    // -3.5 to -4.9 and detection -7.0 to -9.4, which takes in the batsman at -9 and ends before
    // the stumps at -10.
    bdm.QTE_Points = {
        BuildZone("SlowMotionZone", QTE_Type::SlowMotionQTE, {0, 2, -4.2f}, {8, 10, 1.4f}),
        BuildZone("DetectionZone", QTE_Type::DetectButtonsQTE, {0, 2, -8.2f}, {8, 10, 2.4f})};
    bdm.FM = BuildField(m, bdm, opponentKit);
    // Comes last because it reads the references stored by the steps above.
    HandInShared(bdm, *keeperRole);
}

// Adds the controllers to one object and returns the two main ones through the reference
// parameters. The positions asset is found once and shared with the ball types here and with the
// fielder manager later.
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
    bdm->BRG2 = brg;
    bdm->CM = root->AddComponent<CameraManager>();
    bdm->GameSceneManagerRef = gsm;
    root->AddComponent<PauseOnHide>()->match = bdm;
    // The switches for the match's sound buttons; the match plays no music of its own.
    root->AddComponent<SoundManager>()->playsMenuMusic = false;
}

}  // namespace

// Builds the part of the scene that stands without the lineup or match-end windows. The world
// needs the controllers, and the cameras need the ball the world creates. The roaming camera is
// not set in the returned parts until FinishStadiumGround has run.
StadiumParts BuildStadiumGround(Nationality opponent) {
    StadiumParts parts;
    GameObject* root = GameObject::Create("MatchControllers");
    BuildControllers(root, parts.bdm, parts.gsm);
    parts.gsm->OpponentNationNationality = opponent;
    BuildWorld(*parts.bdm, opponent);
    BuildCameras(*parts.bdm, *parts.bdm->CM, parts.bdm->BallRef->transform());
    BuildStadiumHud(*parts.bdm, *parts.gsm);
    return parts;
}

// Completes the ground with the curtain, the default strokes and the roaming camera, and records
// them in the controllers and the parts.
void FinishStadiumGround(StadiumParts& parts) {
    BallDataManager* bdm = parts.bdm;
    parts.gsm->TP = CurtainBuilder::Build(false);
    // The entries pair by index with BUTTON_ORDER, so the straight directions and then the
    // diagonals must stay in the same sequence there. Swapping two entries in one list alone would
    // make a swipe feint in the wrong direction.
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
    parts.gsm->RandomMoveThroughSceneCamera = roaming;
    parts.roaming = roaming;
}

void BuildStadiumScene(engine::Scene&) {
    // A pending replay replaces the whole match: its sheet is moved into the replay builder, and
    // no lineup, match-end window or tutorial is made.
    if (std::optional<MatchSheet> replay = ReplayRequest::Take()) {
        BuildReplayStadium(std::move(*replay));
        return;
    }
    StadiumParts parts = BuildStadiumGround(MatchSeason::Opponent());
    TeamLineupManager* lineup = BuildLineupWindow(*parts.bdm);
    parts.gsm->TeamLineupManagerRef = lineup;
    FinishStadiumGround(parts);
    // Has to wait until after FinishStadiumGround, as the roaming camera is created there; the
    // same holds for the curtain handed to the match-end window below.
    lineup->RandomMoveThroughSceneCamera = parts.roaming;
    EventManager* matchEnd = MatchOverScreenBuilder::Build();
    matchEnd->TP = parts.gsm->TP;
    matchEnd->roamingCamera = parts.roaming;
    // The report inside the match-end window works with the same lineup manager as the match, not
    // with one of its own.
    matchEnd->TRC_Ref->TeamLineupManager = lineup;
    parts.bdm->EventManagerRef = matchEnd;
    BuildTutorialOverlay({.tutorialNum = StadiumSceneNames::IN_MATCH_TUTORIAL_STEP,
                          .inGameTutorialNum = 1,
                          .withLevels = false});
}
