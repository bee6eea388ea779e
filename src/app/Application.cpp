#include "app/Application.h"

#include "app/AppTypes.h"
#include "app/Notices.h"
#include "app/SavedKeys.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "schema/RunningGame.h"

Application::Application(const Options& options) : _engine(options.engine), _older(options.older) {
    RegisterAllTypes(TypeRegistry::current());
    ShowNotices(_engine);
    // Before the store is read, so that what a damaged key held is named at the start.
    if (std::optional<std::vector<std::string>> keys = SavedKeys()) Prefs::Declare(std::move(*keys));
}

void Application::Start() {
    if (!Scenes::LoadNow(_older ? "Older_Loading" : "Manager"))
        _engine.Abort("The game's content is missing or damaged");
    if (_engine.failure()) throw Error(*_engine.failure());
}

Contexts& Application::Game() { return RunningGameAccess::Get(); }
