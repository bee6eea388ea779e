#include "fight/flow/Restore.h"

#include <algorithm>

#include "base/ids/Ids.h"
#include "base/online/ConsentRules.h"
#include "base/startup/GameController.h"
#include "fight/EntityLookups.h"
#include "fight/flow/Session.h"
#include "fight/levels/LevelChoice.h"
#include "platform/core/Log.h"
#include "platform/ui/Navigation.h"

namespace {

// Why a player in that country has to be asked for consent, as analytics names it; null if there is no need.
const char* ConsentPlacement(const std::string& country) {
    if (country.empty() || country == GdprIds::placement_no_internet || country == GdprIds::country_error_na) {
        return GdprIds::placement_no_internet;
    }
    return std::ranges::count(GdprIds::gdprCountryCodeList, country) > 0 ? GdprIds::placement_country : nullptr;
}

}  // namespace

void GameRestore_BeginSystem::Handle(CmdEntity&) {
    // A scene that is still loading cannot be unloaded, and would end up loaded twice.
    if (_sceneWaitCount > 0) {
        _isAnotherWaiting = true;
        return;
    }

    Utils::GameSessionEnd(_contexts);
    StopPlay();

    const auto afterLoad = [self = Ref(this)] { self->AfterLoad(); };
    _sceneWaitCount = 2;
    Utils::Scene_UnloadLevelCur(_contexts);
    GameController::ReloadScene_Intro(_contexts, afterLoad);
    if (_contexts.gameState.isLevel_GoToNext()) {
        _contexts.gameState.isLevel_GoToNext(false);
        Utils::Level_AdvanceCurI(_contexts);
    }
    // The level index is the player's own again, won or not.
    if (_contexts.gameState.hasLevel_WonNextI()) _contexts.gameState.RemoveLevel_WonNextI();
    Utils::Level_SwitchCurData(_contexts);
    GameController::ReloadScene_Map(_contexts, afterLoad);
    _contexts.Services.Ad->Banner_Load();
}

// A reload can come at any moment of a fight or of its ending, whose remaining steps are then dropped.
void GameRestore_BeginSystem::StopPlay() {
    GameStateContext& state = _contexts.gameState;
    if (state.game_Active().Value) state.ReplaceGame_Active(false);
    if (state.input_PowerBar_On().Value) state.ReplaceInput_PowerBar_On(false);
    state.ReplaceCheck_MissPoint(false);
    state.isGameWin_Running(false);
    state.isGameLose_Running(false);
    _contexts.Services.Time->timeScale(1);
}

void GameRestore_BeginSystem::AfterLoad() {
    if (--_sceneWaitCount > 0) return;
    if (std::exchange(_isAnotherWaiting, false)) _contexts.Services.CmdEnt->GameRestore_Begin(_contexts);

    ui::SendEvent(EventIds::Scenes_Reloaded);
    _contexts.Services.CurMap->PlaceNextEnemy(_contexts, /*isPerfectLong=*/false);
    _contexts.Services.Fog->Set(_contexts.Services.Config->Fog_Intro(), 0);
    _contexts.gameState.ReplaceGameSkin_Index(0);
    _contexts.Services.Music->Play(SoundIds::Music_Intro, /*isForce=*/false);
    ui::HideView(UiNodeIds::Cat_General, UiNodeIds::Fade);
    ShowFirstScreen();
}

void GameRestore_BeginSystem::ShowFirstScreen() {
    GameStateContext& state = _contexts.gameState;
    if (state.game_ResultPrev().Value == Game_Result::Win) {
        ui::SendEvent(EventIds::Intro_Player_Landing);
        return;
    }
    if (!state.gdpr_Accept().Value) {
        const std::string country = state.location_CountryCode().Value;
        Log::Info("CountryCode: " + country);
        if (const char* placement = ConsentPlacement(country)) {
            _contexts.Services.WmLayer->ShowLayer(UiNodeIds::Gdpr);
            _contexts.Services.Analytics->Send_gdpr_popup_show(placement);
            return;
        }
    }
    _contexts.Services.WmLayer->ShowLayer(UiNodeIds::Main);
}

GamePurgeSystem::GamePurgeSystem(Contexts& contexts)
    : PlainSystem(contexts), _commands(contexts.cmd.GetGroup(CmdMatcher::GamePurgeCmd())) {}

void GamePurgeSystem::Execute() {
    if (!_commands.empty()) _contexts.Services.Levels->CleanLevel(_contexts, _contexts.game);
}
