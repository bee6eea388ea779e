/*
 * Adds the online behaviours to the type registry; Leaderboard_Null_Service, which is a plain
 * object and not a behaviour, is left out.
 */
#include "base/GameTypes.h"
#include "base/online/Ads.h"
#include "base/online/GameAnalytics.h"
#include "base/online/Leaderboard.h"
#include "platform/content/TypeRegistry.h"

void RegisterOnlineTypes(TypeRegistry& types) {
    types.Add<AdService_MBeh>();
    types.Add<AnalyticsService_MBeh>();
    types.Add<AttributionSdk_Init_MBeh>();
    types.Add<LeaderboardService>();
    types.Add<MetricsSdk_Init_MBeh>();
    types.Add<SocialSdk_Init_MBeh>();
}
