// The usual things that a listener does when its event fires.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/EntityActions.h"
#include "wiring/events/Listening.h"

// The one field of a component.
template <class Component>
auto FieldOf(const Component& component) {
    const auto& [field] = component;
    return field;
}

// What a provider of such a field answers with.
template <class Tag, class Field = decltype(FieldOf(std::declval<typename Tag::Component>()))>
using ProvidedBy = std::conditional_t<std::same_as<Field, std::string>, std::optional<std::string>, Field>;

template <class Tag>
struct RunCommands : Listening<Tag> {
    CommandList _commands;
    FIELDS(_commands)

protected:
    void Handle(typename Tag::Entity&, const typename Tag::Component&) override { CfCmd_Extensions::Run(_commands); }
};

// Offers the value that a listener stored last, so that the commands it runs can read it.
template <class T>
struct Stored : IProvider<T> {
    T Value{};

    T Get() override { return Value; }
};

template <class Tag>
struct StoreAndRun : RunCommands<Tag>, Stored<ProvidedBy<Tag>> {
protected:
    void Handle(typename Tag::Entity& entity, const typename Tag::Component& component) override {
        this->Value = FieldOf(component);
        RunCommands<Tag>::Handle(entity, component);
    }
};

template <class Tag>
struct ChooseCommands : Listening<Tag>, Stored<bool> {
    CommandList _commandsTrue;
    CommandList _commandsFalse;
    FIELDS(_commandsTrue, _commandsFalse)

protected:
    void Handle(typename Tag::Entity&, const typename Tag::Component& component) override {
        if constexpr (std::same_as<ProvidedBy<Tag>, bool>) {
            Value = FieldOf(component);
        } else {
            Value = component.Id_GameEnt != -1;
        }
        CfCmd_Extensions::Run(Value ? _commandsTrue : _commandsFalse);
    }
};

// Runs entity actions on the entity that changed.
template <class Tag>
struct RunActions : Listening<Tag> {
    EntActionList _entActions;
    FIELDS(_entActions)

protected:
    void Handle(GameEntity& entity, const typename Tag::Component&) override {
        EntityActionExtensions::Run(_entActions, this->contexts(), entity);
    }
};

// Leaves out the events of a dead entity, unless content asks for them.
template <class Response>
struct UnlessDead : Response {
    bool _runIfDead = false;
    FIELDS(FieldsOf<Response>(*this), _runIfDead)

protected:
    void Handle(GameEntity& entity, const typename Response::Component& component) override {
        if (_runIfDead || !entity.isDead()) Response::Handle(entity, component);
    }
};
