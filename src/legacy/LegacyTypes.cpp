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

void RegisterCore(TypeRegistry& types) {
    types.Add<LevelSettings>("legacy.LevelSettings");
    types.Add<ColorSettings>("legacy.ColorSettings");
    types.Add<ShopInfo>("legacy.ShopInfo");
    types.Add<OptionsInfo>("legacy.OptionsInfo");
    types.Add<InforamationManager>("legacy.InforamationManager");
    types.Add<ApplicationScript>("legacy.ApplicationScript");
    types.Add<Model>("legacy.Model");
    types.Add<View>("legacy.View");
    types.Add<StartManagerScript>("legacy.StartManagerScript");

    types.Operation("LoadInfo", &InforamationManager::LoadInfo);
    types.Operation("SaveInfo", &InforamationManager::SaveInfo);
}

void RegisterHero(TypeRegistry& types) {
    types.Add<PController>("legacy.PController");
    types.Add<TimeController>("legacy.TimeController");
    types.Add<PlayerView>("legacy.PlayerView");
    types.Add<HammerController>("legacy.HammerController");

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
    types.Add<PlanetView>("legacy.PlanetView");
    types.Add<BossView>("legacy.BossView");
    types.Add<HandsController>("legacy.HandsController");
    types.Add<CoinParticlesScript>("legacy.CoinParticlesScript");
    types.Add<EnergyParticlesScript>("legacy.EnergyParticlesScript");
    types.Add<CoinView>("legacy.CoinView");

    types.Operation("SetLife", &PlanetView::SetLife);
    types.Operation("SetDoubleAttackDistance", &PlanetView::SetDoubleAttackDistance);
    types.Operation("ResetHands", &PlanetView::ResetHands);
    types.Operation("PlayPerfectText", &PlanetView::PlayPerfectText);
    types.Operation("NextState", &HandsController::NextState);
    types.Operation("ResetHands", &HandsController::ResetHands);
    types.Operation("StopCoroutineHands", &HandsController::StopCoroutineHands);
    types.Operation("ResetPlayerPointToMove", &HandsController::ResetPlayerPointToMove);
}

void RegisterCameraAndSound(TypeRegistry& types) {
    types.Add<CameraController>("legacy.CameraController");
    types.Add<CameraView>("legacy.CameraView");
    types.Add<AudioController>("legacy.AudioController");
    types.Add<AudioButtonsController>("legacy.AudioButtonsController");
    types.Add<BackgroundMusic>("legacy.BackgroundMusic");
    types.Add<DestroyAudio>("legacy.DestroyAudio");

    types.Operation("PlayStartAnimation", &CameraController::PlayStartAnimation);
    types.Operation("OffShadows", &CameraController::OffShadows);
    types.Operation("CameraUpdate", &CameraController::CameraUpdate);
    types.Operation("SetSpeed", &CameraController::SetSpeed);
    types.Operation("SetTagSpeed", &CameraController::SetTagSpeed);
    types.Operation("SetTagFov", &CameraController::SetTagFov);
    types.Operation("SetOffsetY", &CameraController::SetOffsetY);
    types.Operation("PlayBackMusic", &AudioController::PlayBackMusic);
    types.Operation("StopBackMusic", &AudioController::StopBackMusic);
    types.Operation("AudioButtonClick", &AudioButtonsController::AudioButtonClick);
}

void RegisterInterface(TypeRegistry& types) {
    types.Add<CanvasController>("legacy.CanvasController");
    types.Add<BorderComponent>("legacy.BorderComponent");
    types.Add<ContiniousScript>("legacy.ContiniousScript");
    types.Add<EnemyPicture>("legacy.EnemyPicture");
    types.Add<PresentPanelScript>("legacy.PresentPanelScript");
    types.Add<ShopDateComponent>("legacy.ShopDateComponent");
    types.Add<HelmetsViewer>("legacy.HelmetsViewer");
    types.Add<RandomButtonShop>("legacy.RandomButtonShop");
    types.Add<Button_AdCoins_MBeh>("legacy.Button_AdCoins_MBeh");
    types.Add<HelmetSelectorComponent>("legacy.HelmetSelectorComponent");
    types.Add<ShopSwipe>("legacy.ShopSwipe");
    types.Add<CanvasShopController>("legacy.CanvasShopController");
    types.Add<CanvasButtonController>("legacy.CanvasButtonController");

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
    types.Operation("StartPresentMovePlayer", &PresentPanelScript::StartPresentMovePlayer);
    types.Operation("PresButton", &RandomButtonShop::PresButton);
    types.Operation("StartSelected", &HelmetSelectorComponent::StartSelected);
    types.Operation("AddCoins", &HelmetSelectorComponent::AddCoins);
    types.Operation("ResetTouch", &ShopSwipe::ResetTouch);
    types.Operation("SwipeButtons", &CanvasButtonController::SwipeButtons);
}

void RegisterSceneScripts(TypeRegistry& types) {
    types.Add<LevelLoader>("legacy.LevelLoader");
    types.Add<StartBG>("legacy.StartBG");
    types.Add<LevelRingScript>("legacy.LevelRingScript");
    types.Add<EndLevelScript>("legacy.EndLevelScript");
    types.Add<BackgroundSpawner>("legacy.BackgroundSpawner");
    types.Add<SpeedParticlesScript>("legacy.SpeedParticlesScript");

    types.Operation("SlowTime", &EndLevelScript::SlowTime);
    types.Operation("FastTime", &EndLevelScript::FastTime);
}

void RegisterDormant(TypeRegistry& types) {
    types.Add<PlanetType>("legacy.PlanetType");
    types.Add<BossType>("legacy.BossType");
    types.Add<DoorType>("legacy.DoorType");
    types.Add<Level>("legacy.Level");
    types.Add<LevelsData>("legacy.LevelsData");
    types.Add<ChunkController>("legacy.ChunkController");
    types.Add<LevelsDirector>("legacy.LevelsDirector");
    types.Add<CameraVisibility>("legacy.CameraVisibility");
    types.Add<ChunkScript>("legacy.ChunkScript");
    types.Add<TrackManager>("legacy.TrackManager");
    types.Add<CammFollow>("legacy.CammFollow");
    types.Add<EquipmentButtonsController>("legacy.EquipmentButtonsController");
    types.Add<ShowVideoButtons>("legacy.ShowVideoButtons");
    types.Add<EffectsParticleSystemScaler>("legacy.EffectsParticleSystemScaler");
    types.Add<TestCompression>("legacy.TestCompression");
    types.Add<RampAsset>("legacy.RampAsset");

    types.Operation("ShopEquipmentWindow", &EquipmentButtonsController::ShopEquipmentWindow);
    types.Operation("ShowADSButton", &ShowVideoButtons::ShowADSButton);
}

}  // namespace
}  // namespace legacy

void RegisterLegacyTypes(TypeRegistry& types) {
    legacy::RegisterCore(types);
    legacy::RegisterHero(types);
    legacy::RegisterEnemies(types);
    legacy::RegisterCameraAndSound(types);
    legacy::RegisterInterface(types);
    legacy::RegisterSceneScripts(types);
    legacy::RegisterDormant(types);
}
