/*
 * Hands one registry to each part of the layer, whose function adds its own types.
 */
#include "wiring/CommandsTypes.h"

void RegisterCommandsTypes(TypeRegistry& types) {
    RegisterActionsTypes(types);
    RegisterCfCmdTypes(types);
    RegisterHostTypes(types);
    RegisterProvidersTypes(types);
    RegisterSnapshotsTypes(types);
    RegisterSubscriptionTypes(types);
}
