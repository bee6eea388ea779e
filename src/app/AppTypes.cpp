#include "app/AppTypes.h"

#include "app/Features.h"
#include "app/Notices.h"
#include "commands/CommandsTypes.h"
#include "fight/FightTypes.h"
#include "game/GameTypes.h"
#include "legacy/LegacyTypes.h"
#include "menus/MenusTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"

void RegisterAllTypes(TypeRegistry& types) {
    RegisterPlatformTypes(types);
    RegisterGameTypes(types);
    RegisterFightTypes(types);
    RegisterCommandsTypes(types);
    RegisterMenuTypes(types);
    RegisterLegacyTypes(types);
    types.Add<NoticeCard>();
    types.Operation("Dismiss", &NoticeCard::Dismiss);
    AssembleGame();
}
