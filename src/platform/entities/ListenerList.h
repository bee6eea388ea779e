// The listeners of one change event on one entity. The list forgets their interface, so that one piece of code serves
// all events; only the generated accessors and announcers, which know the interface, put in and take out.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/entities/Component.h"

namespace engine {

struct ListenerEntry {
    Ref<Object> object;        // Tells whether the listener still exists.
    void* listener = nullptr;  // The same object, as its listener interface.

    template <class Listener>
    static ListenerEntry Of(const Ref<Listener>& listener) {
        return {listener.object(), &*listener};
    }
};

// The data of every listener-list component.
struct ListenerList {
    SharedList<ListenerEntry> value;
};

}  // namespace engine
