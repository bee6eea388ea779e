/*
 * Registers the kits' component types with the TypeRegistry, along with the Close operations of
 * the two overlays. Caption goes in under a different name, KitCaption.
 */
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/kits/AdCard.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/kits/Overlay.h"
#include "platform/kits/ScoreBoard.h"

namespace engine {

void RegisterKitsTypes(TypeRegistry& types) {
    using namespace kits;
    types.Add<MetricsSetup>();
    types.Add<Caption>("KitCaption");
    types.Add<AdCard>();
    types.Operation("Close", &AdCard::Close);
    types.Add<ScoreBoard>();
    types.Operation("Close", &ScoreBoard::Close);
}

}  // namespace engine
