// What the command and pre-command factories share.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/entities/Context.h"
#include "schema/UsingEngine.h"

// A new entity with these components, flagged so that it lives for one pass.
template <class E, class... Components>
E& Issue(Context<E>& context, Components... components) {
    E& entity = context.CreateEntity();
    const auto add = [&entity]<class C>([[maybe_unused]] C component) {
        if constexpr (std::is_empty_v<C>) {
            entity.template SetFlag<C>(true);
        } else {
            entity.Replace(std::move(component));
        }
    };
    (add(std::move(components)), ...);
    entity.isDestroy(true);
    return entity;
}
