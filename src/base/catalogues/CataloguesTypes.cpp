/*
 * Adds the achievement, equipment and trophy asset types to the registry, with the look list that
 * the equipment service refers to.
 */
#include "base/GameTypes.h"
#include "base/catalogues/Achievements.h"
#include "base/catalogues/Equipment.h"
#include "base/catalogues/Trophies.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Sprite.h"

void RegisterCataloguesTypes(TypeRegistry& types) {
    types.Add<AchieveService_SSObj>();
    types.Add<EquipService_SObj>();
    types.Add<ListObj_EquipInfo>();
    types.Add<TrophiesService_SObj>();
}
