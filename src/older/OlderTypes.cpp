/*
 * Tells the type registry which classes of the older game exist and which of their methods can be
 * called by name. Seven functions split the list by area, and RegisterOlderTypes runs them in turn
 * while a name prefix is in force. Add makes a class known, and Operation ties a string to a
 * method pointer. No game logic runs here: the functions share no state except the registry that
 * they are handed.
 */
#include "older/OlderTypes.h"

#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/core/Model.h"
#include "older/core/OlderRoot.h"
#include "older/core/Path.h"
#include "older/core/StartManager.h"
#include "older/dormant/ChunkLevels.h"
#include "older/dormant/Culling.h"
#include "older/dormant/EquipmentTabs.h"
#include "older/dormant/FollowRig.h"
#include "older/dormant/Holders.h"
#include "older/enemies/CoinBursts.h"
#include "older/enemies/Hands.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/Hammer.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "older/hud/Panels.h"
#include "older/scene/SceneScripts.h"
#include "older/settings/ColorSettings.h"
#include "older/settings/LevelSettings.h"
#include "older/settings/Saves.h"
#include "older/shop/Helmets.h"
#include "older/shop/Selector.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Trail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace older {
namespace {

// Settings, saved information and the application's root objects. A new class of this kind needs
// its own Add line, since nothing here finds classes by itself.
void RegisterCore(TypeRegistry& types) {
    types.Add<LevelSettings>();
    types.Add<ColorSettings>();
    types.Add<ShopInfo>();
    types.Add<OptionsInfo>();
    types.Add<InforamationManager>();
    // The type through which CameraController::OnStart finds the model, the view and the player.
    types.Add<ApplicationScript>();
    types.Add<Model>();
    types.Add<View>();
    types.Add<StartManagerScript>();

    // The string and the method pointer are separate: renaming the method breaks the build here,
    // while changing the string compiles and silently changes the name under which the method is
    // known.
    types.Operation("LoadInfo", &InforamationManager::LoadInfo);
    types.Operation("SaveInfo", &InforamationManager::SaveInfo);
}

// The hero, his hammer and the control of time. The methods have to be accessible from this free
// function, so a private one cannot be listed without changing its class.
void RegisterHero(TypeRegistry& types) {
    types.Add<PController>();
    types.Add<TimeController>();
    types.Add<PlayerView>();
    types.Add<HammerController>();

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
    // EndLevelScript registers SlowTime and FastTime too. The method pointer carries the class,
    // which is what tells the entries apart.
    types.Operation("SlowTime", &PlayerView::SlowTime);
    types.Operation("FastTime", &PlayerView::FastTime);
    types.Operation("StartSpeedParticle", &PlayerView::StartSpeedParticle);
    types.Operation("PlayCoinPick", &PlayerView::PlayCoinPick);
    types.Operation("PlayEnergyPick", &PlayerView::PlayEnergyPick);
    types.Operation("PlayFullEnergyParticles", &PlayerView::PlayFullEnergyParticles);
    types.Operation("PlayEnergyTrail", &PlayerView::PlayEnergyTrail);
    types.Operation("PlayAttackParticle", &PlayerView::PlayAttackParticle);
    types.Operation("PlayBrokenHammer", &PlayerView::PlayBrokenHammer);
    // The string repeats the method's spelling letter for letter, as do the other entries with
    // unusual spellings. Tidying up a string would leave content that uses the present name
    // without a match.
    types.Operation("GetRandowHammer", &HammerController::GetRandowHammer);
}

// Planets, bosses, their hands and the bursts of coins and energy.
void RegisterEnemies(TypeRegistry& types) {
    types.Add<PlanetView>();
    types.Add<BossView>();
    types.Add<HandsController>();
    types.Add<CoinParticlesScript>();
    types.Add<EnergyParticlesScript>();
    types.Add<CoinView>();

    types.Operation("SetLife", &PlanetView::SetLife);
    types.Operation("SetDoubleAttackDistance", &PlanetView::SetDoubleAttackDistance);
    // ResetHands is registered for PlanetView and again for HandsController below; these are two
    // methods, not a repeated entry.
    types.Operation("ResetHands", &PlanetView::ResetHands);
    types.Operation("PlayPerfectText", &PlanetView::PlayPerfectText);
    types.Operation("NextState", &HandsController::NextState);
    types.Operation("ResetHands", &HandsController::ResetHands);
    types.Operation("StopCoroutineHands", &HandsController::StopCoroutineHands);
    types.Operation("ResetPlayerPointToMove", &HandsController::ResetPlayerPointToMove);
}

void RegisterCameraAndSound(TypeRegistry& types) {
    types.Add<CameraController>();
    types.Add<CameraView>();
    types.Add<AudioController>();
    types.Add<AudioButtonsController>();
    // Holds data only: it declares fields and no methods, so Add is all it needs.
    types.Add<BackgroundMusic>();
    // Has no operation because its work is done in private overrides of OnStart and Update.
    types.Add<DestroyAudio>();

    types.Operation("PlayStartAnimation", &CameraController::PlayStartAnimation);
    types.Operation("OffShadows", &CameraController::OffShadows);
    types.Operation("CameraUpdate", &CameraController::CameraUpdate);
    // The four setters differ in how long their values last. While the camera moves,
    // CalculateSpeed rewrites the target speed in each update, and at an enemy's point the current
    // speed as well. The field of view set here holds until the next SetPoint, whereas the height
    // offset is not touched by SetPoint or StepBack.
    types.Operation("SetSpeed", &CameraController::SetSpeed);
    types.Operation("SetTagSpeed", &CameraController::SetTagSpeed);
    types.Operation("SetTagFov", &CameraController::SetTagFov);
    types.Operation("SetOffsetY", &CameraController::SetOffsetY);
    // Takes a MusicSlot number: 3 is Start, so it fades Start in and Level, Boss and Continue out.
    // Reordering that enumeration would change what a number kept in content means.
    types.Operation("PlayBackMusic", &AudioController::PlayBackMusic);
    types.Operation("StopBackMusic", &AudioController::StopBackMusic);
    types.Operation("AudioButtonClick", &AudioButtonsController::AudioButtonClick);
}

// Direct calls from C++ need no entry here: ApplyStartAudioButtons and ShoveGameUI of
// CanvasController are called that way and are not listed.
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
    types.Operation("StartPresentMovePlayer", &PresentPanelScript::StartPresentMovePlayer);
    types.Operation("PresButton", &RandomButtonShop::PresButton);
    types.Operation("StartSelected", &HelmetSelectorComponent::StartSelected);
    // This is the component's own method, unrelated to the free AddCoins function that equipment
    // purchases call.
    types.Operation("AddCoins", &HelmetSelectorComponent::AddCoins);
    types.Operation("ResetTouch", &ShopSwipe::ResetTouch);
    types.Operation("SwipeButtons", &CanvasButtonController::SwipeButtons);
}

// Scripts that belong to the scene and to the end of a level.
void RegisterSceneScripts(TypeRegistry& types) {
    types.Add<LevelLoader>();
    types.Add<StartBG>();
    types.Add<LevelRingScript>();
    types.Add<EndLevelScript>();
    types.Add<BackgroundSpawner>();
    types.Add<SpeedParticlesScript>();

    types.Operation("SlowTime", &EndLevelScript::SlowTime);
    types.Operation("FastTime", &EndLevelScript::FastTime);
}

// These go through the same registry and under the same prefix as the rest, so content names them
// in the same way.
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
}  // namespace older

// The prefix has to be a named local that outlives the calls below; as an unnamed temporary it
// would be gone at the end of its own statement, before the first type was added. A new group
// belongs after it for the same reason.
void RegisterOlderTypes(TypeRegistry& types) {
    // Content names the older game's classes apart from the new game's, some of which share their names.
    const TypeRegistry::Prefix older(types, "legacy");
    // Here the name before the colons means the namespace, although a local variable is also
    // called that: lookup in front of a scope operator ignores variables.
    older::RegisterCore(types);
    older::RegisterHero(types);
    older::RegisterEnemies(types);
    older::RegisterCameraAndSound(types);
    older::RegisterInterface(types);
    older::RegisterSceneScripts(types);
    older::RegisterDormant(types);
}
