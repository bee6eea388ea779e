/*
 * Joins the fixed keys of both games with one key for each save-id parameter found in the mission
 * catalogue. The answer is the full list or nothing: if the catalogue fails to load, the keys
 * gathered so far are dropped with a warning.
 */
#include "app/SavedKeys.h"

#include <fmt/core.h>

#include "base/catalogues/Achievements.h"
#include "base/ids/PrefIds.h"
#include "older/settings/Saves.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "wiring/actions/Parameters.h"

std::optional<std::vector<std::string>> SavedKeys() {
    std::vector<std::string> keys(std::begin(PrefIds::StoreKeys), std::end(PrefIds::StoreKeys));
    keys.insert(keys.end(), std::begin(older::PrefKeys::All), std::end(older::PrefKeys::All));

    // The scene that starts the main game names this catalogue too.
    Ref<AchieveService_SSObj> missions;
    try {
        missions = Content::Load<AchieveService_SSObj>("catalogues/Achievements");
    } catch (const ContentError& error) {
        Log::Warning(fmt::format("Every saved key is kept, since those of the missions are unknown: {}", error.what()));
        return std::nullopt;
    }
    for (const EntConfig& mission : missions->AchieveEntConfigs()) {
        for (IEntityAction2* param : mission.Params()) {
            // Other kinds of parameter give null here and are passed over.
            if (const auto* saveId = dynamic_cast<const EntParam_Achieve_SaveId*>(param))
                keys.push_back(saveId->SaveId);
        }
    }
    return keys;
}
