/*
 * Fills the given registry layer by layer, from the platform up to the app's own notice card, and
 * then assembles the game.
 */
#include "app/AppTypes.h"

#include "app/Features.h"
#include "app/Notices.h"
#include "base/GameTypes.h"
#include "fight/FightTypes.h"
#include "menus/MenusTypes.h"
#include "older/OlderTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"

void RegisterAllTypes(TypeRegistry& types) {
    RegisterPlatformTypes(types);
    RegisterGameTypes(types);
    RegisterFightTypes(types);
    RegisterCommandsTypes(types);
    RegisterMenuTypes(types);
    RegisterOlderTypes(types);
    types.Add<NoticeCard>();
    // Content names the method by this string, so the two must change together.
    types.Operation("Dismiss", &NoticeCard::Dismiss);
    AssembleGame();
}
