/*
 * Assembles the boot scene around two objects: Managers, which carries the services and data
 * managers, and Boot, which runs the splash and the start-up sequence. Teams, players, overseers
 * and sponsors are fetched from the asset database and handed to the setup helpers, which share
 * one lifecycle registry with the dispatcher. The splash is then drawn, and the sequencer receives
 * a clip record and a curtain. SPLASH_SECONDS joins the two sides, since it times both the visible
 * animation and the clip the sequencer measures.
 */
#include "game/scenes/BootScene.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/business/BusinessObjectCatalogue.h"
#include "game/business/MerchandiseDataLoader.h"
#include "game/business/MerchandiseSceneSetup.h"
#include "game/business/SponsorSceneSetup.h"
#include "game/framework/GlobalDefines.h"
#include "game/framework/MonoScriptableObjectDispatcher.h"
#include "game/framework/ScenesManager.h"
#include "game/framework/boot/ManualScriptExecutionOrder.h"
#include "game/framework/boot/MenuArrival.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/Player.h"
#include "game/roster/RosterSceneSetup.h"
#include "game/roster/Sponsor.h"
#include "game/roster/Team.h"
#include "game/scenes/AdsSceneSetup.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/MenuWarmUp.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/RecordsTroubleNotice.h"
#include "game/services/AnalyticsHelper.h"
#include "game/services/AppTrackingTransparencyExample.h"
#include "game/services/GameServicesManager.h"
#include "game/services/PushNotificationManager.h"
#include "game/services/ServiceSettings.h"

using BrevaneUtils::System::ManualScriptExecutionOrder;
using BrevaneUtils::System::ScenesManager;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectDispatcher;
using BrevaneUtils::System::MonoScriptableObjects::MonoScriptableObjectRegistry;

namespace {

constexpr engine::Color SKY_TOP = engine::Color::Hex(0x0e3b2a);
constexpr engine::Color SKY_BOTTOM = engine::Color::Hex(0x06251a);
constexpr engine::Color GOLD = engine::Color::Hex(0xf2c14e);
constexpr engine::Color GOLD_DARK = engine::Color::Hex(0xb8862b);
constexpr engine::Color BALL_RED = engine::Color::Hex(0xc0392b);
constexpr engine::Color CREAM = engine::Color::Hex(0xfdf6e3);
constexpr float EMBLEM_SIZE = 150;

// Works only for components with a shouldPersist member; others are added with plain AddComponent.
// The flag is set once AddComponent has returned, so a constructor can't see it.
template <typename T>
T* AddPersistent(engine::GameObject* root) {
    T* component = root->AddComponent<T>();
    component->shouldPersist = true;
    return component;
}

void AddEmblem(engine::GameObject* parent) {
    using engine::RectDef;
    using engine::SpriteShape;
    // Coin, ball and seam are created from back to front, and the inner two are sized from
    // EMBLEM_SIZE, so changing that one number scales the emblem's layout. Outline widths stay
    // fixed.
    engine::GameObject* emblem = engine::UiFactory::CreateUiObject(
        parent, "Emblem", RectDef::At({0.5f, 0.38f}, {}, {EMBLEM_SIZE, EMBLEM_SIZE}));
    engine::UiFactory::CreatePanel(emblem, {.name = "Coin",
                                            .rect = RectDef::Stretch(),
                                            .sprite = {.shape = SpriteShape::Ellipse,
                                                       .fill = GOLD,
                                                       .bottomFill = GOLD_DARK,
                                                       .outlineWidth = 8,
                                                       .outlineColor = GOLD_DARK},
                                            .raycastTarget = false});
    // The inset is 150 * 0.27 = 40.5 on each side, which leaves a ball 69 across.
    engine::UiFactory::CreatePanel(
        emblem, {.name = "Ball",
                 .rect = RectDef::Stretch(engine::Padding::All(EMBLEM_SIZE * 0.27f)),
                 .sprite = {.shape = SpriteShape::Ellipse,
                            .fill = BALL_RED,
                            .outlineWidth = 3,
                            .outlineColor = CREAM},
                 .raycastTarget = false});
    // The seam is 150 * 0.44 = 66 long, just short of the ball's 69, so it stays within the red at
    // its widest point.
    engine::UiFactory::CreatePanel(emblem,
                                   {.name = "Seam",
                                    .rect = RectDef::At({0.5f, 0.5f}, {}, {EMBLEM_SIZE * 0.44f, 4}),
                                    .sprite = {.fill = CREAM, .cornerRadius = 2},
                                    .raycastTarget = false});
}

// The splash fades in and grows a little while the data loads.
void BuildSplash() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Splash", 0);
    engine::GameObject* root = canvas->gameObject();
    // The background hangs on the canvas root, outside Content, so it shows at full strength from
    // the start while only the emblem and the words fade and grow.
    engine::UiFactory::CreatePanel(
        root, {.name = "Background", .sprite = {.fill = SKY_TOP, .bottomFill = SKY_BOTTOM}});
    engine::GameObject* content =
        engine::UiFactory::CreateUiObject(root, "Content", engine::RectDef::Stretch());
    auto* group = content->AddComponent<engine::CanvasGroup>();
    // Starts invisible, so nothing of the content shows before the fade begins.
    group->alpha = 0;
    AddEmblem(content);
    engine::UiFactory::CreateText(content,
                                  {.name = "Title",
                                   .rect = engine::RectDef::At({0.5f, 0.55f}, {}, {480, 80}),
                                   .text = "Crease & Coin",
                                   .fontSize = 52,
                                   .bold = true,
                                   .color = CREAM});
    engine::UiFactory::CreateText(content,
                                  {.name = "Tagline",
                                   .rect = engine::RectDef::At({0.5f, 0.62f}, {}, {460, 40}),
                                   .text = "<color=#F2C14E>Own the team.</color> Build the empire.",
                                   .fontSize = 22,
                                   .color = CREAM});
    // The fade takes the first 40 percent of the splash and the growth below takes all of it, so
    // the content is fully visible while it is still growing.
    engine::Engine::Tweens()
        .Value(group, 0, 1, BootScene::SPLASH_SECONDS * 0.4f,
               [ref = engine::Ref<engine::CanvasGroup>(group)](float a) {
                   // The tween may still run after the splash has been destroyed, so the group is
                   // reached through a Ref and tested before each write.
                   if (ref)
                       ref->alpha = a;
               })
        .SetEase(engine::Ease::OutSine);
    // The scale is set to 92 percent before the tween is made, which then carries it to full size.
    content->transform()->SetLocalScale({0.92f, 0.92f, 1});
    engine::Engine::Tweens()
        .Scale(content->transform(), {1, 1, 1}, BootScene::SPLASH_SECONDS)
        .SetEase(engine::Ease::OutSine);
}

}  // namespace

void BootScene::Build(engine::Scene&) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    // May be null when no such asset is registered; the setups that need a registry are skipped
    // further down in that case.
    auto* lifecycle = engine::AssetDatabase::Find<MonoScriptableObjectRegistry>(LIFECYCLE_REGISTRY);
    auto* dispatcher = AddPersistent<MonoScriptableObjectDispatcher>(managers);
    // The dispatcher keeps a pointer to the shared registry, so assets that the setups append
    // later are in the list it holds.
    dispatcher->registryReference = lifecycle;
    AddPersistent<GlobalDefines>(managers);
    AddPersistent<ScenesManager>(managers);
    // MenuArrival and RecordsTroubleNotice carry no flag of their own; they share the object that
    // the flagged components make persistent.
    managers->AddComponent<MenuArrival>();
    managers->AddComponent<RecordsTroubleNotice>();
    AddPersistent<MatchProgressionRelay>(managers);
    AddPersistent<AnalyticsHelper>(managers);
    // Settings may be missing. The push component is still added then, with an empty id, while the
    // ads manager isn't created at all.
    const ServiceSettings* settings = ServiceSettings::Find();
    managers->AddComponent<PushNotificationManager>(settings ? settings->pushNotificationAppId
                                                             : "");
    managers->AddComponent<GameServicesManager>();
    if (settings)
        AdsSceneSetup::AddAdsManager(settings->ads);
    managers->AddComponent<AppTrackingTransparencyExample>();
    // The braces fill the fields by position, so teams, players and overseers must keep this
    // order. The overseers are used again for the business setup below.
    RosterData roster{engine::AssetDatabase::All<Team>(), engine::AssetDatabase::All<Player>(),
                      engine::AssetDatabase::All<Overseer>()};
    SponsorData sponsors{
        engine::AssetDatabase::All<Sponsor>(),
        engine::AssetDatabase::Find<BusinessObjectCatalogue>(BusinessObjectCatalogue::ASSET_NAME)};
    // The three setups take the registry by reference, so without one none of them runs and the
    // scene has no roster, sponsor or business managers. The splash and the sequencer are built
    // either way.
    if (lifecycle) {
        RosterSceneSetup::AddRosterManagers(managers, roster, *lifecycle);
        SponsorSceneSetup::AddSponsorManager(managers, sponsors, *lifecycle);
        MerchandiseSceneSetup::AddBusiness(
            managers,
            engine::AssetDatabase::Find<MerchandiseManager>(MerchandiseDataLoader::MANAGER_ASSET),
            roster.overseers, *lifecycle);
    }

    BuildSplash();
    // The start-up objects live apart from Managers, and nothing here marks them persistent, so
    // they aren't tied to the lifetime of the services.
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    auto* splash = boot->AddComponent<AnimationHandler>();
    // The clip record gives only a name and a length; the movement itself comes from the tweens in
    // BuildSplash. Sharing SPLASH_SECONDS keeps the two in step when the duration changes.
    splash->animClipList.push_back({.name = SPLASH_CLIP, .length = SPLASH_SECONDS});
    auto* sequencer = boot->AddComponent<ManualScriptExecutionOrder>();
    sequencer->animHandler = splash;
    // The sequencer finds the clip by name, so this must be the same constant the record above was
    // stored under.
    sequencer->CheckAnimationLengthOf = SPLASH_CLIP;
    sequencer->TP = CurtainBuilder::Build(false);
    boot->AddComponent<MenuWarmUp>();
}
