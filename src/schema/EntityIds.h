// Entities refer to each other by number, because entity objects are reused. This file gives out those numbers and
// ties lifetimes together with them.
#pragma once

#include "schema/Contexts.h"

namespace EntId {
// From now on every new entity, in all contexts but analytics, gets an Id that holds its creation index.
void SubscribeId(Contexts& contexts);

template <class E>
void AddId(Context<E>& context, E& entity) {
    entity.ReplaceId(entity.creationIndex(), &context);
}

// Whether a kept entity object still stands for the entity with that id. False for null.
[[nodiscard]] bool IsValid(const Entity* entity, int creationIndex);
}  // namespace EntId

// An entity kept across frames, together with its id.
template <class E>
class KeptEntity {
public:
    KeptEntity() = default;
    KeptEntity(E& entity) : _entity(&entity), _id(entity.creationIndex()) {}

    // Null once it has been destroyed, even if its object has been reused.
    [[nodiscard]] E* get() const { return EntId::IsValid(_entity, _id) ? _entity : nullptr; }

private:
    E* _entity = nullptr;
    int _id = -1;
};

// When an emitter is flagged Destroy, the entities bound to it are flagged in the same call.
namespace DestroyWithExtensions {
// One counter serves all contexts, so a number names one emitter.
int NextDestroyWith_Counter(Contexts& contexts);

template <class TEntEmit>
int GetOrAddDestroyWith_Emit(TEntEmit& ent, Contexts& contexts) {
    if (!ent.hasDestroyWith_Emit()) ent.AddDestroyWith_Emit(NextDestroyWith_Counter(contexts));
    return ent.destroyWith_Emit().Value;
}

// Binds the subscriber to this emitter, in place of any earlier one, and returns the emitter's number.
template <class TEntSubscribe, class TEntEmit>
int DestroyWith(TEntSubscribe& subscribe, Contexts& contexts, TEntEmit& emitEnt) {
    const int number = GetOrAddDestroyWith_Emit(emitEnt, contexts);
    if (emitEnt.isDestroy()) {
        subscribe.isDestroy(true);
    } else {
        subscribe.ReplaceDestroyWith_Subscribe(number);
    }
    return number;
}

// Lets destruction flow from a group of flagged emitters (all of Destroy and DestroyWith_Emit) into one context.
template <class TContextSubscribe, class TEntEmit>
void SubscribeDestroyWith(Contexts&, TContextSubscribe& contextSubscribe, Group<TEntEmit>& groupEmit) {
    groupEmit.OnEntityAdded.Add([&contextSubscribe](TEntEmit& emitter) {
        const int number = emitter.destroyWith_Emit().Value;
        for (auto& subscriber : contextSubscribe.GetEntitiesWithDestroyWith_Subscribe(number)) {
            subscriber.isDestroy(true);
        }
    });
}
}  // namespace DestroyWithExtensions

namespace EcsEngineHelpers {
// The id carried by a behaviour of the object. Without such a behaviour: false, and -1.
bool GetEntity(SceneObject& object, int& entity);
}  // namespace EcsEngineHelpers
