/*
 * Registers two wiring types, and the operation that runs a command by name.
 */
#include "base/GameTypes.h"
#include "base/wiring/Commands.h"
#include "base/wiring/EntityParams.h"
#include "base/wiring/GameObjProvider.h"
#include "platform/content/TypeRegistry.h"

void RegisterWiringTypes(TypeRegistry& types) {
    types.Add<EntConfig_SObj>();
    types.Add<GameObjProvider>();
    // Bound on the base: Run is virtual, so the call reaches the wrapper's own command.
    types.Operation("Run", &CfCmd_Base_MBeh::Run);
}
