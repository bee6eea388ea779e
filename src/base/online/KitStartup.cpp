/*
 * Starts the social-network, attribution and metrics kits; the first answers through a callback,
 * and later pauses or resumes the game as it reports it hidden or shown.
 */
#include "base/online/KitStartup.h"

#include "base/online/AdIds.h"
#include "platform/core/Log.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

void SocialSdk_Init_MBeh::Init() {
    kits::Social& kit = kits::Social::current();
    if (kit.isInitialized()) {
        kit.ActivateApp();
    } else {
        // The kit outlives a run; once this behaviour is gone there is no game of its to pause.
        kit.Initialize(&InitCallback, [self = Ref(this)](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
    }
}

// A return to the game repeats Init, so a kit that failed earlier is tried again and a running one
// is told of the use.
void SocialSdk_Init_MBeh::OnPause(bool paused) {
    if (!paused) Init();
}

void SocialSdk_Init_MBeh::InitCallback() {
    kits::Social& kit = kits::Social::current();
    if (kit.isInitialized()) {
        kit.ActivateApp();
    } else {
        Log::Warning("The social-network kit failed to initialise");
    }
}

// The kit says whether the game is shown and Pause asks the opposite: false pauses, true resumes.
void SocialSdk_Init_MBeh::OnHideGame(bool isGameShown) {
    RunningGame().Services.Time->Pause(!isGameShown, "SocialSdk_Init_MBeh");
}

void AttributionSdk_Init_MBeh::Init() {
    kits::Attribution& kit = kits::Attribution::current();
    kit.SetDeveloperKey(AdIds::AttributionDevKey());
    kit.SetAppId(AdIds::PackageName());
    kit.Initialize(AdIds::AttributionDevKey(), object().name);
}

void MetricsSdk_Init_MBeh::Init() { kits::Metrics::current().Activate(AdIds::MetricsApiKey()); }
