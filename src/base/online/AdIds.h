// The keys and identifiers of the advertising and analytics kits. They come from the build settings, and are empty
// unless those give them.
#pragma once

#include <string>

#include "platform/kits/BuildSettings.h"
#include "platform/scene/Engine.h"
#include "schema/UsingEngine.h"

namespace AdIds {

inline std::string MetricsApiKey() { return Engine::current().options().Setting(BuildSettings::kMetricsApiKey); }
inline std::string AttributionDevKey() {
    return Engine::current().options().Setting(BuildSettings::kAttributionDevKey);
}
inline std::string StoreId() { return Engine::current().options().Setting(BuildSettings::kStoreId); }
inline std::string PackageName() { return Engine::current().options().Setting(BuildSettings::kPackageName); }
inline std::string AdKeyIphone() { return Engine::current().options().Setting(BuildSettings::kAdKeyIphone); }
inline std::string AdKeyAndroid() { return Engine::current().options().Setting(BuildSettings::kAdKeyAndroid); }

}  // namespace AdIds
