/*
 * Adds the online service and SDK setup types to the type registry; it adds types only and binds
 * no operation names.
 */
#include "game/GameTypes.h"
#include "game/online/Ads.h"
#include "game/online/Analytics.h"
#include "game/online/Leaderboard.h"
#include "platform/content/TypeRegistry.h"

void RegisterOnlineTypes(TypeRegistry& types) {
    types.Add<AdService_MBeh>();
    types.Add<AnalyticsService_MBeh>();
    types.Add<AttributionSdk_Init_MBeh>();
    types.Add<LeaderboardService>();
    types.Add<MetricsSdk_Init_MBeh>();
    types.Add<SocialSdk_Init_MBeh>();
}
