#include "platform/entities/EntitySet.h"

#include <algorithm>
#include <utility>

bool EntitySetBase::Contains(const Entity& entity) const {
    return std::find(_entities.begin(), _entities.end(), &entity) != _entities.end();
}

bool EntitySetBase::Erase(const Entity& entity) {
    const auto found = std::find(_entities.begin(), _entities.end(), &entity);
    if (found == _entities.end()) return false;
    if (_cursors > 0) {
        *found = nullptr;
    } else {
        _entities.erase(found);
    }
    --_count;
    return true;
}

EntitySetBase::Cursor::Cursor(const EntitySetBase& set) : _set(&set), _end(set._entities.size()) {
    ++set._cursors;
    SkipGaps();
}

EntitySetBase::Cursor::Cursor(const Cursor& other) : _set(other._set), _position(other._position), _end(other._end) {
    if (_set) ++_set->_cursors;
}

EntitySetBase::Cursor& EntitySetBase::Cursor::operator=(Cursor other) {
    std::swap(_set, other._set);
    _position = other._position;
    _end = other._end;
    return *this;
}

EntitySetBase::Cursor::~Cursor() {
    if (!_set || --_set->_cursors > 0) return;
    if (std::ssize(_set->_entities) != _set->_count) std::erase(_set->_entities, nullptr);
}

void EntitySetBase::Cursor::Advance() {
    ++_position;
    SkipGaps();
}

void EntitySetBase::Cursor::SkipGaps() {
    while (_position < _end && !_set->_entities[_position]) ++_position;
}
