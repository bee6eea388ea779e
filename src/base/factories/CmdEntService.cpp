// The commands that do more than issue their components; CmdEntService.commands declares them all.
#include "base/generated/CmdEntService.h"

#include "base/factories/Issue.h"
#include "base/ids/Ids.h"

namespace {

// Both endings pass through here first, so play is off and the result is recorded before the
// running flag is set and the command is issued.
void EndPlay(Contexts& contexts, Game_Result result) {
    contexts.gameState.ReplaceGame_Active(false);
    contexts.gameState.ReplaceGame_ResultPrev(result);
}

}  // namespace

// The sound is asked for separately; the returned entity is the one that carries `amount`.
CmdEntity& CmdEntService::NoMoneyEvnt(Contexts& contexts, int amount) {
    Audio_Ui_PlaySoundId(contexts, SoundIds::Shop_NoMoney);
    return Issue(contexts.cmd, NoMoneyComponent{amount});
}

CmdEntity& CmdEntService::GameWin_Begin(Contexts& contexts) {
    EndPlay(contexts, Game_Result::Win);
    contexts.gameState.isGameWin_Running(true);
    return Issue(contexts.cmd, GameWin_BeginComponent{});
}

CmdEntity& CmdEntService::GameLose_Begin(Contexts& contexts) {
    EndPlay(contexts, Game_Result::Lose);
    contexts.gameState.isGameLose_Running(true);
    return Issue(contexts.cmd, GameLose_BeginComponent{});
}
