/*
 * Adds two wiring types to the registry and binds the name Run to the command base class.
 */
#include "game/GameTypes.h"
#include "game/wiring/Commands.h"
#include "game/wiring/EntityParams.h"
#include "game/wiring/GameObjProvider.h"
#include "platform/content/TypeRegistry.h"

void RegisterWiringTypes(TypeRegistry& types) {
    types.Add<EntConfig_SObj>();
    types.Add<GameObjProvider>();
    types.Operation("Run", &CfCmd_Base_MBeh::Run);
}
