/*
 * Keeps the links between groups and the collectors that watch them, raw pointers in both
 * directions that whichever side is destroyed first must cut. Watching also marks the group as
 * heard, and gathering takes each entity once until the collector is cleared.
 */
#include "platform/entities/Group.h"

#include <string>

#include "platform/entities/Context.h"

namespace engine {

GroupBase::~GroupBase() {
    for (Collector* collector : _collectingAdded) collector->_groups.clear();
    for (Collector* collector : _collectingRemoved) collector->_groups.clear();
}

void GroupBase::Hear() {
    if (_isHeard) return;
    _isHeard = true;
    if (_context) _context->MarkHeard(*this);
}

void GroupBase::FailNotSingle(const Entity& first) const {
    throw EntityError("Expected a single entity but the group holds " + std::to_string(_members.count()) +
                      ", the first being " + first.ToString());
}

Collector::~Collector() {
    if (_groups.empty()) return;
    Clear();
    for (GroupBase* group : _groups) {
        std::erase(group->_collectingAdded, this);
        std::erase(group->_collectingRemoved, this);
    }
}

void Collector::Watch(GroupBase& group, GroupEvent event) {
    group.Hear();
    _groups.push_back(&group);
    if (event != GroupEvent::Removed) group._collectingAdded.push_back(this);
    if (event != GroupEvent::Added) group._collectingRemoved.push_back(this);
}

void Collector::Clear() {
    // Resets only the flags that were set, so it must run while the gathered list can still be
    // walked.
    for (const Entity* entity : entities()) _isGathered[entity->_slot] = false;
    _gathered.ReleaseAll();
}

void Collector::Gather(Entity& entity) {
    // Slots count from 0: slot 5 needs a size of 6, and the new flags start as not gathered.
    if (entity._slot >= std::ssize(_isGathered)) _isGathered.resize(entity._slot + 1);
    if (_isGathered[entity._slot]) return;
    _isGathered[entity._slot] = true;
    _gathered.Add(entity);
}

}  // namespace engine
