// A list of handlers, called in the order they were added.
#pragma once

#include <functional>
#include <list>

#include "platform/core/Error.h"

namespace engine {

// Handlers may add and remove handlers while they are called; one added then is first called by the next Raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The handler lapses with its owner, so it may capture the owner's `this`.
    void Add(const Object* owner, Handler handler) {
        DropLapsed();  // Or an event that is never raised would keep every handler that it ever had.
        _entries.push_back({owner, std::move(handler), /*owned=*/owner != nullptr});
    }
    // For a handler that captures nothing which could go before the event does.
    void Add(Handler handler) { Add(nullptr, std::move(handler)); }

    // Removes every handler of that owner.
    void Remove(const Object* owner) {
        for (Entry& entry : _entries) {
            if (entry.owner.object() == owner) entry.owner = nullptr;
        }
    }
    void Clear() {
        for (Entry& entry : _entries) {
            entry.owner = nullptr;
            entry.owned = true;
        }
    }

    // True when there is certainly nobody to call; a lapsed handler counts until the next Add or Raise.
    [[nodiscard]] bool empty() const { return _entries.empty(); }

    // The first error ends the call and goes to the caller.
    void Raise(Args... args) {
        ForEach([&](Entry& entry) { entry.handler(args...); });
    }
    // An error is logged, and the remaining handlers are still called.
    void RaiseGuarded(Args... args) {
        ForEach([&](Entry& entry) { Guarded(entry.owner, [&] { entry.handler(args...); }); });
    }

private:
    struct Entry {
        Ref<const Object> owner;
        Handler handler;
        bool owned;

        [[nodiscard]] bool isLapsed() const { return owned && !owner; }
    };

    struct Raising {
        explicit Raising(int& depth) : depth(++depth) {}
        ~Raising() { --depth; }
        int& depth;
    };

    void DropLapsed() {
        if (_depth == 0) _entries.remove_if([](const Entry& entry) { return entry.isLapsed(); });
    }

    template <class Call>
    void ForEach(Call call) {
        DropLapsed();
        const Raising raising(_depth);
        auto entry = _entries.begin();
        for (size_t left = _entries.size(); left > 0; --left, ++entry) {
            if (!entry->isLapsed()) call(*entry);
        }
    }

    std::list<Entry> _entries;
    int _depth = 0;
};

}  // namespace engine
