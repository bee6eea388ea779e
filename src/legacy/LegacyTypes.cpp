/*
 * Hands the older game's classes, and some of their methods, to the type registry.
 * RegisterLegacyTypes is the way in: it sets a prefix on the registry and then runs seven helpers,
 * private to this file, one for each group of classes. Add takes the class as a template argument,
 * while Operation pairs a string with a pointer to a member function. The helpers keep no state
 * and share just the registry passed to them, so a class belongs in a helper that runs while the
 * prefix is in place.
 */
#include "legacy/LegacyTypes.h"

#include "legacy/audio/Audio.h"
#include "legacy/camera/CameraController.h"
#include "legacy/core/Application.h"
#include "legacy/core/Model.h"
#include "legacy/core/Path.h"
#include "legacy/core/StartManager.h"
#include "legacy/dormant/ChunkLevels.h"
#include "legacy/dormant/Culling.h"
#include "legacy/dormant/EquipmentTabs.h"
#include "legacy/dormant/FollowRig.h"
#include "legacy/dormant/Holders.h"
#include "legacy/enemies/Coins.h"
#include "legacy/enemies/Hands.h"
#include "legacy/enemies/PlanetView.h"
#include "legacy/hero/Hammer.h"
#include "legacy/hero/PController.h"
#include "legacy/hero/PlayerView.h"
#include "legacy/hero/TimeController.h"
#include "legacy/hud/CanvasController.h"
#include "legacy/hud/Panels.h"
#include "legacy/scene/SceneScripts.h"
#include "legacy/settings/ColorSettings.h"
#include "legacy/settings/LevelSettings.h"
#include "legacy/settings/Saves.h"
#include "legacy/shop/Helmets.h"
#include "legacy/shop/Selector.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Trail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace legacy {
namespace {

// InforamationManager is the only class of this group with operations; the others are added as
// types alone. A class left out still compiles, so the compiler does not point to a forgotten
// entry.
void RegisterCore(TypeRegistry& types) {
    types.Add<LevelSettings>();
    types.Add<ColorSettings>();
    types.Add<ShopInfo>();
    types.Add<OptionsInfo>();
    types.Add<InforamationManager>();
    types.Add<ApplicationScript>();
    types.Add<Model>();
    types.Add<View>();
    types.Add<StartManagerScript>();

    // Before Init has run, SaveInfo returns without writing. LoadInfo counts on Init having stored
    // the start manager, so it has to come after Init.
    types.Operation("LoadInfo", &InforamationManager::LoadInfo);
    types.Operation("SaveInfo", &InforamationManager::SaveInfo);
}

// All four classes also have operations below. Deleting a class means deleting its Operation lines
// too, since they take the addresses of its members.
void RegisterHero(TypeRegistry& types) {
    types.Add<PController>();
    types.Add<TimeController>();
    types.Add<PlayerView>();
    types.Add<HammerController>();

    // The string and the member pointer are independent. Renaming a method breaks the pointer at
    // compile time, but the string stays as typed, and whatever asks for the operation by name
    // depends on that spelling. Names such as PointTemperal therefore have to be kept letter for
    // letter.
    types.Operation("StartGame", &PController::StartGame);
    types.Operation("NextPoint", &PController::NextPoint);
    types.Operation("ResetGame", &PController::ResetGame);
    types.Operation("PointTemperal", &PController::PointTemperal);
    types.Operation("EndLevel", &PController::EndLevel);
    types.Operation("StartNextLevel", &PController::StartNextLevel);
    types.Operation("NewLive", &PController::NewLive);
    types.Operation("HundredBossPercent", &PController::HundredBossPercent);
    types.Operation("HundredOnly", &PController::HundredOnly);
    types.Operation("ChoseParticle", &PController::ChoseParticle);
    types.Operation("StopEnergyCoroutine", &PController::StopEnergyCoroutine);
    types.Operation("StopTimeCoroutine", &PController::StopTimeCoroutine);
    types.Operation("SetMusicSpeed", &TimeController::SetMusicSpeed);
    types.Operation("StopCoroutinesTime", &TimeController::StopCoroutinesTime);
    types.Operation("StartJump", &PlayerView::StartJump);
    types.Operation("EndEnergy", &PlayerView::EndEnergy);
    types.Operation("EndHammerPick", &PlayerView::EndHammerPick);
    types.Operation("EndHammer", &PlayerView::EndHammer);
    // EndLevelScript also registers a SlowTime and a FastTime. The strings coincide and only the
    // class in the member pointer differs, so the string alone does not say which method is meant.
    types.Operation("SlowTime", &PlayerView::SlowTime);
    types.Operation("FastTime", &PlayerView::FastTime);
    types.Operation("StartSpeedParticle", &PlayerView::StartSpeedParticle);
    types.Operation("PlayCoinPick", &PlayerView::PlayCoinPick);
    types.Operation("PlayEnergyPick", &PlayerView::PlayEnergyPick);
    types.Operation("PlayFullEnergyParticles", &PlayerView::PlayFullEnergyParticles);
    types.Operation("PlayEnergyTrail", &PlayerView::PlayEnergyTrail);
    types.Operation("PlayAttackParticle", &PlayerView::PlayAttackParticle);
    types.Operation("PlayBrokenHammer", &PlayerView::PlayBrokenHammer);
    types.Operation("GetRandowHammer", &HammerController::GetRandowHammer);
}

void RegisterEnemies(TypeRegistry& types) {
    types.Add<PlanetView>();
    types.Add<BossView>();
    types.Add<HandsController>();
    types.Add<CoinParticlesScript>();
    types.Add<EnergyParticlesScript>();
    types.Add<CoinView>();

    types.Operation("SetLife", &PlanetView::SetLife);
    types.Operation("SetDoubleAttackDistance", &PlanetView::SetDoubleAttackDistance);
    // HandsController has an operation of the same name a few lines down. The two pointers lead to
    // different classes, so both entries are needed.
    types.Operation("ResetHands", &PlanetView::ResetHands);
    types.Operation("PlayPerfectText", &PlanetView::PlayPerfectText);
    types.Operation("NextState", &HandsController::NextState);
    types.Operation("ResetHands", &HandsController::ResetHands);
    types.Operation("StopCoroutineHands", &HandsController::StopCoroutineHands);
    types.Operation("ResetPlayerPointToMove", &HandsController::ResetPlayerPointToMove);
}

// CameraView, BackgroundMusic and DestroyAudio are added as types only; the operations below
// belong to the other three classes.
void RegisterCameraAndSound(TypeRegistry& types) {
    types.Add<CameraController>();
    types.Add<CameraView>();
    types.Add<AudioController>();
    types.Add<AudioButtonsController>();
    types.Add<BackgroundMusic>();
    types.Add<DestroyAudio>();

    types.Operation("PlayStartAnimation", &CameraController::PlayStartAnimation);
    types.Operation("OffShadows", &CameraController::OffShadows);
    types.Operation("CameraUpdate", &CameraController::CameraUpdate);
    // An address taken this way needs a method without overloads. A second SetSpeed would make the
    // expression ambiguous, and it would then need a cast to pick one.
    types.Operation("SetSpeed", &CameraController::SetSpeed);
    types.Operation("SetTagSpeed", &CameraController::SetTagSpeed);
    types.Operation("SetTagFov", &CameraController::SetTagFov);
    types.Operation("SetOffsetY", &CameraController::SetOffsetY);
    types.Operation("PlayBackMusic", &AudioController::PlayBackMusic);
    types.Operation("StopBackMusic", &AudioController::StopBackMusic);
    types.Operation("AudioButtonClick", &AudioButtonsController::AudioButtonClick);
}

// Eight of these thirteen classes have operations. BorderComponent, ShopDateComponent,
// HelmetsViewer, Button_AdCoins_MBeh and CanvasShopController have none.
void RegisterInterface(TypeRegistry& types) {
    types.Add<CanvasController>();
    types.Add<BorderComponent>();
    types.Add<ContiniousScript>();
    types.Add<EnemyPicture>();
    types.Add<PresentPanelScript>();
    types.Add<ShopDateComponent>();
    types.Add<HelmetsViewer>();
    types.Add<RandomButtonShop>();
    types.Add<Button_AdCoins_MBeh>();
    types.Add<HelmetSelectorComponent>();
    types.Add<ShopSwipe>();
    types.Add<CanvasShopController>();
    types.Add<CanvasButtonController>();

    types.Operation("HideTutorial", &CanvasController::HideTutorial);
    types.Operation("StopPowerBar", &CanvasController::StopPowerBar);
    types.Operation("ShowLevelInfo", &CanvasController::ShowLevelInfo);
    types.Operation("TryAgainYes", &CanvasController::TryAgainYes);
    types.Operation("TryAgainNo", &CanvasController::TryAgainNo);
    types.Operation("TimelineShopMange", &CanvasController::TimelineShopMange);
    types.Operation("PlayOptionsTimeline", &CanvasController::PlayOptionsTimeline);
    types.Operation("RestartButton", &CanvasController::RestartButton);
    types.Operation("StartMovePlayer", &ContiniousScript::StartMovePlayer);
    types.Operation("ShowEnemy", &EnemyPicture::ShowEnemy);
    // Differs from StartMovePlayer, which belongs to ContiniousScript, in both name and class, so
    // the two are not interchangeable.
    types.Operation("StartPresentMovePlayer", &PresentPanelScript::StartPresentMovePlayer);
    types.Operation("PresButton", &RandomButtonShop::PresButton);
    types.Operation("StartSelected", &HelmetSelectorComponent::StartSelected);
    types.Operation("AddCoins", &HelmetSelectorComponent::AddCoins);
    types.Operation("ResetTouch", &ShopSwipe::ResetTouch);
    types.Operation("SwipeButtons", &CanvasButtonController::SwipeButtons);
}

void RegisterSceneScripts(TypeRegistry& types) {
    types.Add<LevelLoader>();
    types.Add<StartBG>();
    types.Add<LevelRingScript>();
    types.Add<EndLevelScript>();
    types.Add<BackgroundSpawner>();
    types.Add<SpeedParticlesScript>();

    // These share their strings with two PlayerView operations but run EndLevelScript's own
    // methods, so a change to one pair does not carry over to the other.
    types.Operation("SlowTime", &EndLevelScript::SlowTime);
    types.Operation("FastTime", &EndLevelScript::FastTime);
}

// These classes go through the same registry and under the same prefix as the other groups;
// nothing here marks them as different. Only EquipmentButtonsController and ShowVideoButtons have
// operations.
void RegisterDormant(TypeRegistry& types) {
    types.Add<PlanetType>();
    types.Add<BossType>();
    types.Add<DoorType>();
    types.Add<Level>();
    types.Add<LevelsData>();
    types.Add<ChunkController>();
    types.Add<LevelsDirector>();
    types.Add<CameraVisibility>();
    types.Add<ChunkScript>();
    types.Add<TrackManager>();
    types.Add<CammFollow>();
    types.Add<EquipmentButtonsController>();
    types.Add<ShowVideoButtons>();
    types.Add<EffectsParticleSystemScaler>();
    types.Add<TestCompression>();
    types.Add<RampAsset>();

    types.Operation("ShopEquipmentWindow", &EquipmentButtonsController::ShopEquipmentWindow);
    types.Operation("ShowADSButton", &ShowVideoButtons::ShowADSButton);
}

}  // namespace
}  // namespace legacy

// The prefix object is declared before the first helper call and lives until the closing brace, so
// all seven groups are registered during its lifetime. It needs a name: an unnamed temporary would
// be destroyed at the end of its own statement. A new helper has to be called from here as well.
void RegisterLegacyTypes(TypeRegistry& types) {
    // Content names the older game's classes apart from the new game's, some of which share their names.
    const TypeRegistry::Prefix older(types, "legacy");
    legacy::RegisterCore(types);
    legacy::RegisterHero(types);
    legacy::RegisterEnemies(types);
    legacy::RegisterCameraAndSound(types);
    legacy::RegisterInterface(types);
    legacy::RegisterSceneScripts(types);
    legacy::RegisterDormant(types);
}
