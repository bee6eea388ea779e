/*
 * Takes the game from bare contexts to a running loop, and turns live state back into saved keys.
 * StartUp fills the registry, builds the features, sets the first state and initialises the
 * systems, in that order, because later steps read what earlier ones made. _systems is the gate:
 * it stays null until all of this has succeeded, and the frame, pause, quit and destroy handlers
 * do nothing without it. The save paths here all end in WritePrefs, which works out the stored
 * balance and level without changing the player's own components.
 */
#include "base/startup/GameController.h"

#include <algorithm>

#include "base/config/SavedValues.h"
#include "base/localization/Localization.h"
#include "base/online/Leaderboard.h"
#include "base/services/HelperService.h"
#include "base/startup/ContextsSetup.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Scheduler.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kHasStartedBefore = 2;

// So that a gap in the scene stops start-up, and not a fight much later.
template <class T>
T& Required(const Ref<T>& field) {
    // The message gives the type and not the field, which is enough to find the gap because no two
    // of the controller's references share a type.
    if (!field) throw Error("The game controller has no " + TypeName(typeid(T)));
    return *field;
}

void HandleEditorKeys(Contexts& contexts) {
    const Services& services = contexts.Services;
    if (Input::WasKeyPressed(Key::A)) {
        GameEntity& player = Utils::StaticPlayer(contexts);
        player.ReplaceCoins(Math::SaturatingAdd(player.coins().Value, 100));
    }
    // Any scale other than 0 counts as running, so a game at 0.5 is paused by the first press and
    // comes back at 1, not at 0.5.
    if (Input::WasKeyPressed(Key::P)) services.Time->timeScale(services.Time->timeScale() == 0 ? 1 : 0);
    if (Input::WasKeyPressed(Key::G)) services.Helper->SwitchPlayerGender(contexts);
    if (Input::WasKeyPressed(Key::H)) {
        const int count = static_cast<int>(services.Equip->GetEquipInfos_Head().size());
        contexts.gameState.ReplaceUnlockedHelmets(MakeSharedList<int>(Utils::CreateArray(0, count - 1)));
    }
    if (Input::WasKeyPressed(Key::L)) LocalizeExtensions::DebugSwitchLang();
}

}  // namespace

// Start-up

void GameController::OnCreate() {
    try {
        StartUp();
    } catch (const std::exception& error) {
        // Half a game must neither run nor write its half-read state over the save.
        Engine::current().Abort(std::string("The game could not start: ") + error.what());
    }
}

void GameController::StartUp() {
    const EngineOptions& options = Engine::current().options();
    ContextsExtensions2::Init(_contexts);
    ContextsExtensions2::InitServices(_contexts);
    // Set before the services are registered, so that their own messages already follow this
    // setting.
    Log::SetEnabled(options.isEditor);
    RegisterServices();
    if (!options.isPhone) Screen::current().Resize(kWindowWidth, kWindowHeight);

    // The systems come before the state, so that the reactive ones see it in their first pass.
    auto systems = std::make_unique<Feature>("Systems");
    // Init and Initialize still run when this slot is empty; the root feature then simply has no
    // children.
    if (const auto& addFeatures = GameAssembly::current().addFeatures) addFeatures(_contexts, *systems);
    // Needs the registry filled, since it reads Config and uses Time and CmdEnt.
    Init();
    systems->Initialize();
    // Handed over last. If anything above throws, the member stays null, so neither Update nor the
    // pause and quit handlers touch the unfinished state.
    _systems = std::move(systems);
}

void GameController::RegisterServices() {
    Services& services = _contexts.Services;
    // The localisation service has its own access point and is not a slot of the registry.
    LocalizeService::Inst() = Required(_localizeService);

    services.PrefabHolder = Required(_prefabHolder);
    // Preloading happens before Config, Equip and the other slots below are filled, so nothing it
    // sets off can rely on them.
    services.PrefabHolder->Init();
    services.PrefabHolder->PreloadPrefabs(_contexts);

    services.Analytics = Required(_analyticsService);
    services.Trophies = Required(_trophiesServiceSObj);
    services.Config = Required(_gameConfigObj).Value;
    services.Equip = Required(_equipService);
    services.Achieve = Required(_achieveService);
    services.LevelRating = Required(_levelRatingService);
    services.Leaderboard = services.Own<Leaderboard_Null_Service>();
    services.Cam = Required(_camService);
    // Comes last, so that the level services can find the rest of the registry in place.
    if (const auto& addLevelServices = GameAssembly::current().addLevelServices)
        addLevelServices(_contexts, _levelGenObj);
}

// The order of these steps fixes the ids of the first game entities: Enemy_CurPower 0, the static player 1, Enemy_Cur 2
// and Score_Best 3.
void GameController::Init() {
    GameContext& game = _contexts.game;
    GameStateContext& state = _contexts.gameState;
    const IGameConfigService& config = *_contexts.Services.Config;

    state.SetGame_ResultPrev(Game_Result::Undefined);
    _contexts.Services.Time->timeScale(1);
    game.SetEnemy_CurPower(0);
    state.SetGameSkin_Index(0);
    state.SetDevMenu_ChromaKey(false);
    state.SetRevive_CountInThisGameSession(0);
    state.SetCheck_TimescalePoint(false);
    state.SetCheck_MissPoint(false);

    // Setting the flag creates the entity that Utils::StaticPlayer looks up on the next line, so
    // the two cannot change places.
    game.isStaticPlayer(true);
    GameEntity& player = Utils::StaticPlayer(_contexts);
    player.AddPower(config.Player_Power());
    player.AddPlayer_ReachedEnemy(-1);
    player.AddPlayer_State(PlayerState::Intro);
    // WritePrefs stores a won purse as part of this balance. It therefore comes back here as
    // ordinary coins, while the purse of the new level starts at 0 below.
    player.ReplaceCoins(SavedValues::ReadCount(PrefIds::Rubies));

    state.SetEnemy_Size(config.Enemy_SizeStart());
    state.SetCoins_CollectedInThisLevel(0);
    state.isInput(true);
    // The unique input entity exists only because isInput was set just before.
    GameStateEntity& input = state.RequireUniqueEntity<InputComponent>();
    input.AddInput_PowerBar_Value(0);
    input.AddInput_PowerBar_On(false);
    state.SetAd_Inter_Ready(false);
    state.SetAd_Reward_Available(false);
    game.SetEnemy_Cur(-1);

    player.AddScore(0);
    player.AddLevel_CurI(SavedValues::ReadCount(PrefIds::Level_CurI));
    // Starting values, which stay if the chooseLevel slot is empty. That step needs the saved
    // level, so Level_CurI is set before it.
    state.SetLevel_CurData(LevelType::Regular, 0);
    state.SetLevel_CurIBoss(0);
    state.SetLevel_SectionNextI(0);
    state.SetLevel_SectionOrder(MakeSharedList<int>({}));
    if (const auto& chooseLevel = GameAssembly::current().chooseLevel) chooseLevel(_contexts);

    state.SetTurn(Turn::Player);
    state.SetGame_Active(false);
    state.ReplaceEquip_AdBuyCounter(0);
    state.ReplaceGameSkin_Count(static_cast<int>(Required(_colorsObj).Get().size()));
    state.ReplaceGameSkin_Index(0);

    // The key is written only when its value differs, so later starts leave it untouched.
    if (Prefs::GetInt(PrefIds::FirstStart) != kHasStartedBefore) Prefs::SetInt(PrefIds::FirstStart, kHasStartedBefore);
    game.SetScore_Best(SavedValues::ReadCount(PrefIds::BestScore));

    // Both calls come after the first state is complete, so that whatever they set going finds the
    // player, the level and the score in place.
    Scenes::Load(SceneIds::Singletons);
    _contexts.Services.CmdEnt->GameRestore_Begin(_contexts);
}

// The frame

void GameController::Update() {
    if (!_systems) return;
    // Read before the pass, so that the systems see a cheat's changes in the same frame.
    if (Engine::current().options().isEditor) HandleEditorKeys(_contexts);
    _systems->Execute();
    _systems->Cleanup();
}

void GameController::OnDestroy() {
    if (_systems) _systems->TearDown();
}

// Saving

void GameController::OnPause(bool paused) {
    // The call that reports the end of a pause has nothing to save.
    if (!paused || !_systems) return;
    Save(_contexts);
}

void GameController::OnQuit() {
    if (!_systems) return;
    // Set before writing, so that the handlers raised by WritePrefs can already see that the game
    // is closing.
    _contexts.gameState.isAppIsQuitting(true);
    WritePrefs(_contexts);
}

void GameController::Save(Contexts& contexts) {
    WritePrefs(contexts);
    Prefs::Flush();
}

OnProgressChanged_Save_System::OnProgressChanged_Save_System(Contexts& contexts) : _contexts(contexts) {
    // Matching the static player together with Coins keeps coins on other entities from causing a
    // save.
    for (const auto& matcher :
         {GameMatcher::AllOf(GameMatcher::StaticPlayer(), GameMatcher::Coins()), GameMatcher::Equip_LevelI(),
          GameMatcher::Equip_AdI(), GameMatcher::Equip_VisualLevelI()})
        Watch(contexts.game.GetGroup(matcher), GroupEvent::Added);
    // Removal counts here as well. WritePrefs, for one, stores a different balance once
    // Save_CoinsUnsettled is gone.
    for (const auto& matcher :
         {GameStateMatcher::UnlockedHelmets(), GameStateMatcher::IsRandomHelmet(),
          GameStateMatcher::Equip_AdBuyCounter(), GameStateMatcher::Trophies_ItemsClaimedIndexes(),
          GameStateMatcher::Save_CoinsUnsettled()})
        Watch(contexts.gameState.GetGroup(matcher), GroupEvent::AddedOrRemoved);
    Watch(contexts.achieve.GetGroup(AchieveMatcher::Achieve_Claimed()), GroupEvent::Added);
}

// The changed entities are ignored because a save writes everything, so one call covers the whole
// batch.
void OnProgressChanged_Save_System::React(std::span<Entity* const>) { GameController::Save(_contexts); }

void GameController::WritePrefs(Contexts& contexts) {
    // Stops the handlers too, since one of them could otherwise put old progress back after a
    // reset.
    if (contexts.gameState.isResetSaveData()) return;
    // Raised before the balance and level are read, so a change that a handler makes to the player
    // is still included below.
    OnWritePrefs().RaiseGuarded(contexts);
    const GameEntity& player = Utils::StaticPlayer(contexts);
    int coins = player.coins().Value;
    int levelI = player.level_CurI().Value;
    // From the moment a level is won until the next level is chosen, its purse counts as banked. So no save taken while
    // the victory window shows, or while it closes, loses the win.
    if (contexts.gameState.hasLevel_WonNextI()) {
        // A balance of 500 with a purse of 30 is stored as 530, and a negative purse counts as 0.
        // Only the local copy grows, so saving again during the same victory gives 530 again and
        // not 560.
        coins = Math::SaturatingAdd(coins, std::max(contexts.gameState.coins_CollectedInThisLevel().Value, 0));
        levelI = contexts.gameState.level_WonNextI().Value;
    }
    if (contexts.gameState.hasSave_CoinsUnsettled())
        coins = std::max(Math::SaturatingAdd(coins, contexts.gameState.save_CoinsUnsettled().Value), 0);
    // The unsettled amount may be negative, and the floor of 0 applies after adding it: 40 coins
    // with -100 unsettled are stored as 0.
    Prefs::SetInt(PrefIds::Rubies, coins);
    Prefs::SetInt(PrefIds::Level_CurI, levelI);
}

// Reloading scenes

void GameController::ReloadScene_Intro(Contexts& contexts, std::function<void()> afterLoad) {
    // There may be no hero at this point. One that exists is only marked here, and the reload does
    // not wait for it to go.
    if (GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts)) hero->isDestroy(true);
    Utils::StaticPlayer(contexts).ReplacePlayer_State(PlayerState::Intro);
    Scheduler::Run(ReloadScene(SceneIds::Intro, /*isActive=*/false, std::move(afterLoad)));
}

void GameController::ReloadScene_Map(Contexts& contexts, std::function<void()> afterLoad) {
    const ILevel& level = contexts.Services.MapSectionPrefabs->GetCurLevel(contexts);
    Scheduler::Run(ReloadScene(level.ScenePath(), /*isActive=*/false, std::move(afterLoad)));
}

// The name and the callback are taken by value because the routine outlives its caller: they must
// still be there when it resumes in a later frame.
Routine GameController::ReloadScene(std::string sceneName, bool isActive, std::function<void()> afterLoad) {
    Scenes::Unload(sceneName);
    // Holding the shared pointer keeps the load's state alive while the routine is suspended
    // between checks of isDone.
    const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneName);
    while (!load->isDone) co_await NextFrame();
    if (isActive) Scenes::SetActive(load->scene);
    // Called after the scene is made active, so the callback sees the final arrangement. Calling
    // an empty std::function would throw, hence the test.
    if (afterLoad) afterLoad();
}
