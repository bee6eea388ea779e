// The behaviours, assets and operations of this layer, as content names them.
#pragma once

#include "schema/UsingEngine.h"

namespace engine {
class TypeRegistry;
}

void RegisterCommandsTypes(TypeRegistry& types);

// Its parts.
void RegisterActionsTypes(TypeRegistry& types);
void RegisterCfCmdTypes(TypeRegistry& types);
void RegisterHostTypes(TypeRegistry& types);
void RegisterProvidersTypes(TypeRegistry& types);
void RegisterSnapshotsTypes(TypeRegistry& types);
void RegisterSubscriptionTypes(TypeRegistry& types);
