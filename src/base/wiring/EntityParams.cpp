/*
 * Turns the handles of a recipe into plain pointers and applies them to an entity in order.
 */
#include "base/wiring/EntityParams.h"

#include "platform/core/Error.h"

namespace {

// The pointers are borrowed, so the recipe must keep its handles while they are in use.
template <class Handle>
std::vector<IEntityAction2*> Pointers(const std::vector<Handle>& params) {
    std::vector<IEntityAction2*> pointers;
    for (const Handle& param : params) pointers.push_back(param.get());
    return pointers;
}

}  // namespace

std::vector<IEntityAction2*> EntConfig::Params() const { return Pointers(_params); }

std::vector<IEntityAction2*> EntConfig_SObj::Params() const { return Pointers(_params); }

void EntParamExtensions::Apply(const std::vector<IEntityAction2*>& params, Contexts& contexts, IEntity& ent) {
    // Nothing is rolled back on an error: with {a, null, b}, a has already acted and b never does.
    for (IEntityAction2* param : params) {
        if (!param) throw Error("An entity parameter is unset");
        param->Act(contexts, ent);
    }
}
