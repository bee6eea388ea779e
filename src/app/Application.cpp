#include "app/Application.h"

#include "app/AppTypes.h"
#include "app/Notices.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Scenes.h"
#include "schema/RunningGame.h"

Application::Application(const Options& options) : _engine(options.engine), _older(options.older) {
    RegisterAllTypes(TypeRegistry::current());
    ShowNotices(_engine);
}

void Application::Start() {
    if (!Scenes::LoadNow(_older ? "Older_Loading" : "Manager"))
        _engine.Abort("The game's content is missing or damaged");
    if (_engine.failure()) throw Error(*_engine.failure());
}

Contexts& Application::Game() { return RunningGameAccess::Get(); }
