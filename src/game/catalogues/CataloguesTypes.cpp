/*
 * Adds the types of the achievement, equipment and trophy catalogues to the registry, passing no
 * names, unlike the config types.
 */
#include "game/GameTypes.h"
#include "game/catalogues/Achievements.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/Trophies.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Sprite.h"

void RegisterCataloguesTypes(TypeRegistry& types) {
    types.Add<AchieveService_SSObj>();
    types.Add<EquipService_SObj>();
    types.Add<ListObj_EquipInfo>();
    types.Add<TrophiesService_SObj>();
}
