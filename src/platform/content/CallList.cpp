/*
 * Builds a list of calls from content and runs it. Loading makes one slot for each call and asks
 * the reader to resolve its target; once that is found, the registered operation is created, bound
 * and put in the slot.
 */
#include "platform/content/CallList.h"

#include "platform/content/TypeRegistry.h"

namespace engine {

namespace {

void LoadCall(std::shared_ptr<BoundCall>& call, const FieldReader& value) {
    const bool spelledOut = value.Has("call");
    const std::string name = spelledOut ? value.Member("call").Text() : "Run";
    std::optional<FieldReader> argument;
    if (spelledOut) {
        LoadFields(nullptr, {}, value, std::array<std::string_view, 3>{"target", "call", "argument"});
        if (value.Has("argument")) argument = value.Member("argument");
    }

    const auto operationOf = [name](Object& target) { return TypeRegistry::current().FindOperation(target, name); };
    // Holds its slot by reference and the rest by value, since the reader and argument are locals
    // of this load.
    const auto bind = [=, &call](Object& target) {
        const OperationInfo& operation = *operationOf(target);
        // Refuses both a missing and a surplus argument.
        if (operation.takesArgument != argument.has_value()) {
            value.Refuse(name + (argument ? " takes no argument" : " needs an argument"));
        }
        call = operation.create();
        call->Bind(target, argument ? &*argument : nullptr);
    };
    (spelledOut ? value.Member("target") : value)
        .Refer({"target with the operation " + name, [=](Object& target) { return operationOf(target) != nullptr; },
                bind});
}

}  // namespace

void CallList::Invoke() {
    for (const auto& call : _calls) call->Invoke();
    _handlers.Raise();
}

void CallList::Load(const FieldReader& value) {
    // All slots exist before any is loaded, because growing the list later would move those that a
    // bind refers to.
    _calls.assign(value.size(), nullptr);
    for (size_t i = 0; i < _calls.size(); ++i) LoadCall(_calls[i], value[i]);
}

void CallList::CopyFrom(const CallList& original, const Twins& twins) {
    _calls.clear();
    // Each call makes its own copy, which can find its target's counterpart through `twins`.
    for (const auto& call : original._calls) _calls.push_back(call->Copy(twins));
}

}  // namespace engine
