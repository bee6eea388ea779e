// Providers for any kind of value. They are records, to be held as fields of a behaviour or an asset.
#pragma once

#include <string>
#include <vector>

#include "base/wiring/GameObjProvider.h"
#include "base/wiring/Providers.h"
#include "fight/EntityLookups.h"
#include "platform/core/Random.h"
#include "schema/Contexts.h"

template <class T>
struct ProviderValue : IProvider<T> {
    T Value{};
    FIELDS(Value)

    T Get() override { return Value; }
};

// An empty list is an error.
template <class T>
struct ProviderRandomList : IProvider<T> {
    std::vector<T> Values;
    FIELDS(Values)

    T Get() override { return Values.at(Random::Range(0, static_cast<int>(Values.size()))); }
};

template <class T>
struct TWithSingle {
    T Item{};
    float Num = 0;
    FIELDS(Item, Num)
};

// Draws each item with a chance in proportion to its Num.
template <class T>
struct ProviderWeighted : IProvider<T> {
    std::vector<TWithSingle<T>> _entries;
    FIELDS(_entries)

    T Get() override {
        float sum = 0;
        for (const TWithSingle<T>& entry : _entries) sum += entry.Num;
        const float drawn = Random::Range(0.f, sum);

        float total = 0;
        for (const TWithSingle<T>& entry : _entries) {
            total += entry.Num;
            if (drawn <= total) return entry.Item;
        }
        throw OutOfRangeError("ProviderWeighted<T>: error getting correct value");
    }
};

// Lets a plain provider stand where one that is given an entity is wanted.
template <class T>
struct ProviderTFromNullEnt : IProviderTFromEnt<T>, IProvider<T> {
    Ref<IProvider<T>> _provider;
    FIELDS(_provider)

    [[nodiscard]] Ref<IProvider<T>> Provider() const { return _provider; }
    void Provider(Ref<IProvider<T>> value) { _provider = value; }

    T Get() override { return _provider->Get(); }
    T Get(GameEntity*) override { return Get(); }
};

// Asks a provider about the entity's view or, with a key, about that part of it.
template <class T>
struct ProviderTFromEntGameObj : IProviderTFromEnt<T> {
    std::string _key;
    Ref<IProviderTFromGameObj<T>> _provider;
    FIELDS(_key, _provider)

    [[nodiscard]] const std::string& Key() const { return _key; }
    void Key(std::string value) { _key = std::move(value); }
    [[nodiscard]] Ref<IProviderTFromGameObj<T>> Provider() const { return _provider; }
    void Provider(Ref<IProviderTFromGameObj<T>> value) { _provider = value; }

    T Get(GameEntity* ent) override {
        const Ref<SceneObject> view = Required(ent, "entity to ask about").view().GameObj;
        return _provider->Get(_key.empty() ? view : view->Get<GameObjProvider>()->Get(_key));
    }
};
