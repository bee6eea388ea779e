/*
 * Runs entity actions in list order, either over a fixed list or over one that may grow meanwhile.
 */
#include "base/wiring/EntityActions.h"

void EntityActionExtensions::Run(const EntActionList& actions, Contexts& contexts, GameEntity& ent) {
    for (const Ref<EntAction_Base_MBeh>& action : actions) action->Act(contexts, ent);
}

// Indexed, with the size read again each turn, because an append may move the vector's storage and
// invalidate iterators.
void EntityActionExtensions::Run(const std::vector<Ref<IEntityAction>>& actions, Contexts& contexts, GameEntity& ent) {
    for (size_t i = 0; i < actions.size(); ++i) actions[i]->Act(contexts, ent);
}
