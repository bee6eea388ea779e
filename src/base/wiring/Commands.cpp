/*
 * Runs lists and optional commands, and looks the running game up anew whenever a game command
 * runs.
 */
#include "base/wiring/Commands.h"

#include "schema/RunningGame.h"

void CfCmd_Game_Base::Run() { Run(RunningGameAccess::Get()); }

// A command must not add to or remove from the list that is running, as the loop holds iterators
// into it.
void CfCmd_Extensions::Run(const CommandList& commands) {
    for (const Ref<CfCmd_Base_MBeh>& command : commands) command->Run();
}

void CfCmd_Extensions::RunIfSet(const Ref<CfCmd_Base_MBeh>& command) {
    if (command.object()) command->Run();
}
