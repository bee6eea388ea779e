// What content's listeners are made of. Each is put together from up to three choices:
//
//     when it listens     WhileEnabled, WhileLinked, or for as long as a host says (Subscriptions.h)
//     on which entity     OnOwnEntity, OnLinkedEntity, OnProvidedEntity
//     what it then does   a class derived from Listening<Event> (Responses.h)
#pragma once

#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "platform/core/Log.h"
#include "schema/Contexts.h"
#include "schema/EntityIds.h"

// Listens to one change event, on one entity at a time.
template <class Tag>
class Listening : public Tag::Adapter {
public:
    using Ent = typename Tag::Entity;
    using Component = typename Tag::Component;
    static constexpr ChangeEventKind kKind = Tag::kKind;

    // The game is the one whose entity it listens on, which its handler is handed as contexts().
    void ListenOn(Contexts& contexts, Ent& entity) {
        StopListening();
        entity.template AddListener<Tag>(this);
        _entListen = entity;
        _contexts = &contexts;
        _isListening = true;
    }

    void StopListening() {
        if (Ent* entity = GetEntity()) entity->template RemoveListener<Tag>(this);
        _entListen = {};
        _isListening = false;
    }

    // Handles the present value, if there is one, as if its event had just fired.
    void CatchUp() {
        Ent* entity = GetEntity();
        if constexpr (kKind == ChangeEventKind::Any) {
            // The entity listened on only carries the listener; the one that holds the value is in its context.
            if (entity)
                entity = static_cast<typename Ent::ContextType&>(entity->context()).template UniqueEntity<Component>();
        }
        if (!entity) return;
        if constexpr (kKind == ChangeEventKind::Removed) {
            if (!entity->template Has<Component>()) Handle(*entity, Component());
        } else {
            if (entity->template Has<Component>()) Handle(*entity, Component(entity->template Get<Component>()));
        }
    }

    // The entity listened on; null when there is none or it is gone.
    [[nodiscard]] Ent* GetEntity() const { return _entListen.get(); }

protected:
    virtual void Handle(Ent& entity, const Component& component) = 0;

    // The game of the entity listened on, set by ListenOn.
    [[nodiscard]] Contexts& contexts() const {
        if (!_contexts) throw Error("The listener was never given a game");
        return *_contexts;
    }

private:
    void OnEvent(Ent& entity, const Component& component) final {
        // An announcement that is under way still reaches a listener that has just stopped.
        if (!_isListening) return;
        if (!GetEntity()) return Log::Error("invalid entListen");
        Handle(entity, component);
    }

    KeptEntity<Ent> _entListen;
    Contexts* _contexts = nullptr;  // Contexts outlive every scene.
    bool _isListening = false;
};

// An Any event needs some entity of its context to hold the listener; this makes one for the purpose.
template <class Listener>
class OnOwnEntity : public Listener {
protected:
    void Begin(Contexts& contexts, GameEntity* /*linked*/) {
        auto& carrier = contexts.Of<typename Listener::Ent>().CreateEntity();
        _carrier = carrier;
        this->ListenOn(contexts, carrier);
    }
    void End() {
        if (auto* carrier = std::exchange(_carrier, {}).get()) carrier->isDestroy(true);
        this->StopListening();
    }

private:
    KeptEntity<typename Listener::Ent> _carrier;
};

template <class Listener>
class OnLinkedEntity : public Listener {
protected:
    void Begin(Contexts& contexts, GameEntity* linked) {
        this->ListenOn(contexts, *linked);
        this->CatchUp();
    }
    void End() { this->StopListening(); }
};

template <class Listener>
struct OnProvidedEntity : OnLinkedEntity<Listener> {
    Ref<ProviderGameEnt_Base_MBeh> _providerGameEnt;
    FIELDS(FieldsOf<Listener>(*this), _providerGameEnt)

protected:
    void Begin(Contexts& contexts, GameEntity* /*linked*/) {
        OnLinkedEntity<Listener>::Begin(contexts, &RequireEntity(*_providerGameEnt));
    }
};

template <class Source>
class WhileEnabled : public GameBehaviour, public Source {
protected:
    void OnEnable() override { this->Begin(RunningGame(), nullptr); }
    void OnDisable() override { this->End(); }
};

// Hooks reach only the root object of a view.
template <class Source>
class WhileLinked : public GameBehaviour, public Source, public IAfterLink, public IBeforeUnlink {
public:
    void AfterLink(Contexts& contexts, GameEntity& entity) override {
        this->End();  // A reused view may be told twice: by its relay, and by the view service.
        this->Begin(contexts, &entity);
    }
    void BeforeUnlink(Contexts& /*contexts*/, GameEntity& /*entity*/) override { this->End(); }

private:
    void OnDestroy() override { this->End(); }
};
