/*
 * Registers the fight's types by calling the function of each folder once.
 */
#include "fight/FightTypes.h"

void RegisterFightTypes(TypeRegistry& types) {
    RegisterArenaTypes(types);
    RegisterBarTypes(types);
    RegisterChainTypes(types);
    RegisterHitsTypes(types);
    RegisterLevelsTypes(types);
    RegisterPresentationTypes(types);
}
