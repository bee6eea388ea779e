/*
 * Registers the menu types by calling the three group functions in turn.
 */
#include "menus/MenusTypes.h"

void RegisterMenuTypes(TypeRegistry& types) {
    RegisterWindowTypes(types);
    RegisterButtonTypes(types);
    RegisterProgressScreenTypes(types);
}
