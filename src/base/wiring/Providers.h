// Providers are the nouns of content: a command that needs a number, a text, an entity or an object holds a
// Ref<IProvider<T>> and asks it each time it runs.
#pragma once

#include <optional>
#include <string>

#include "base/wiring/Entries.h"
#include "platform/core/Error.h"
#include "platform/scene/Behaviour.h"
#include "schema/ValueTypes.h"
#include "schema/generated/Entities.h"

// Each may answer with nothing. An unset text is not the same as an empty one.
using IStringProvider = IProvider<std::optional<std::string>>;
using IGameEntProvider = IProvider<GameEntity*>;
using ISceneObjectProvider = IProvider<Ref<SceneObject>>;

template <class T>
struct IProviderTFromEnt {
    virtual ~IProviderTFromEnt() = default;
    virtual T Get(GameEntity* ent) = 0;
};

template <class T>
struct IProviderTFromGameObj {
    virtual ~IProviderTFromGameObj() = default;
    virtual T Get(Ref<SceneObject> gameObj) = 0;
};

// A value that can be written as well as read.
template <class T>
struct IGetSet {
    virtual ~IGetSet() = default;
    virtual T GetSet() const = 0;
    virtual void GetSet(T value) = 0;
};

struct ProviderGameEnt_Base_MBeh : GameBehaviour, IGameEntProvider {};
struct ProviderIEntity_Base_MBeh : GameBehaviour, IProvider<IEntity*> {};
struct Provider_String_Base_MBeh : GameBehaviour, IStringProvider {};
struct GetSet_Single_Base_MBeh : Behaviour, IGetSet<float> {};

// An override wins over the plain field beside it, also when it is only pinned.
template <class T>
[[nodiscard]] T ProvidedOr(const Ref<IProvider<T>>& provider, const std::type_identity_t<T>& plain) {
    return provider.object() ? provider->Get() : plain;
}

// For those who cannot do without the entity: a provider that has none is an error.
[[nodiscard]] inline GameEntity& RequireEntity(IGameEntProvider& provider) {
    GameEntity* entity = provider.Get();
    if (!entity) throw Error("The provider has no entity");
    return *entity;
}
