#include "schema/Contexts.h"

#include "schema/ContextsKey.h"

Contexts::Contexts(ContextsKey) { InitializeEntityIndices(); }

Contexts::~Contexts() = default;

std::array<IContext*, 9> Contexts::allContexts() {
    return std::apply([](auto&... context) { return std::array<IContext*, 9>{&context...}; }, typedContexts());
}

void Contexts::Reset() {
    for (IContext* context : allContexts()) context->Reset();
}
