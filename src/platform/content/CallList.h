// What a click, a signal or a clip event does: the calls that content lists, then the handlers that code has bound.
// A call is {target, call, argument}; a bare reference, or a command written inline, is a call of "Run".
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

class FieldReader;
class Twins;

// A registered operation with its target and argument.
struct BoundCall {
    virtual ~BoundCall() = default;
    virtual void Invoke() const = 0;
    // `argument` is null when the content gives none.
    virtual void Bind(Object& target, const FieldReader* argument) = 0;
    [[nodiscard]] virtual std::shared_ptr<BoundCall> Copy(const Twins& twins) const = 0;
};

class CallList {
public:
    // The first error ends the list and goes to the caller.
    void Invoke();

    // The handler lapses with its owner, so it may capture the owner's `this`.
    void Add(const Object* owner, std::function<void()> handler) { _handlers.Add(owner, std::move(handler)); }
    void Remove(const Object* owner) { _handlers.Remove(owner); }

    void Load(const FieldReader& value);
    void CopyFrom(const CallList& original, const Twins& twins);

private:
    std::vector<std::shared_ptr<BoundCall>> _calls;
    Event<> _handlers;
};

}  // namespace engine
