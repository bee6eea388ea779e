/*
 * Registers the behaviour forms of the four snapshot records, which is what lets content name
 * them.
 */
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"
#include "wiring/snapshots/SnapshotKinds.h"

void RegisterSnapshotsTypes(TypeRegistry& types) {
    types.Add<KeepRestore_TransformValues_MBeh>();
    types.Add<KeepRestore_Transform_Scale_MBeh>();
    types.Add<KeepRestore_RectTransformValues_MBeh>();
    types.Add<KeepRestore_Image_Color_MBeh>();
}
