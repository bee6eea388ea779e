// A place in a view that shows a template chosen at run time, such as the hero's look or a piece of armour.
#pragma once

#include <string>

#include "base/wiring/Providers.h"
#include "platform/scene/SceneObject.h"

class ResView_MBeh : public Behaviour {
public:
    std::string _resPath;  // The id of a template in the content folder "resources".
    Ref<SceneObject> _parent;
    Ref<ISceneObjectProvider> _parentProviderOverride;
    FIELDS(_resPath, _parent, _parentProviderOverride)

    [[nodiscard]] const std::string& ResPath() const { return _resPath; }
    // Takes effect with the next Reload.
    void ResPath(std::string value) { _resPath = std::move(value); }
    [[nodiscard]] Ref<SceneObject> Inst() const { return _inst; }

    // Keeps a copy that already shows the path. An empty path shows nothing; an unknown one is logged.
    void Reload();
    void Unload();

private:
    Ref<SceneObject> _inst;
    std::string _resPathCache;
};
