/*
 * Swaps the shown copy of a template: Reload drops the old one before it looks up the new, so a
 * failed lookup leaves nothing shown.
 */
#include "base/views/ResView.h"

#include "platform/content/Content.h"
#include "platform/core/Log.h"

void ResView_MBeh::Reload() {
    // Both tests count: after a failed lookup the path is cached but _inst is null, so the next
    // Reload tries again.
    if (_inst && _resPathCache == _resPath) return;
    Unload();
    if (_resPath.empty()) return;

    _resPathCache = _resPath;
    const Ref<SceneObject> resource = Content::FindResource(_resPath);
    if (!resource) return Log::Error("Resources not found: " + _resPath, this);
    _inst = Instantiate(resource, ProvidedOr(_parentProviderOverride, _parent));
}

void ResView_MBeh::Unload() {
    _resPathCache.clear();
    if (_inst) _inst->Destroy();
    _inst = nullptr;
}
