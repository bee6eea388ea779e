/*
 * Gives new entities their ids through creation handlers, tells a kept entity from a reused
 * object, and numbers emitters from one counter in gameState.
 */
#include "schema/EntityIds.h"

#include "platform/scene/SceneObject.h"

void EntId::SubscribeId(Contexts& contexts) {
    const auto subscribe = []<class E>(Context<E>& context) {
        if constexpr (HoldsComponent<E, IdComponent>) {
            context.OnEntityCreated.Add([&context](E& entity) { AddId(context, entity); });
        }
    };
    std::apply([&](auto&... context) { (subscribe(context), ...); }, contexts.typedContexts());
}

bool EntId::IsValid(const Entity* entity, int creationIndex) {
    // A reused object can be enabled again but has another creation index, so neither test is
    // enough alone.
    return entity && entity->isEnabled() && entity->creationIndex() == creationIndex;
}

int DestroyWithExtensions::NextDestroyWith_Counter(Contexts& contexts) {
    // With 4 stored, this stores and returns 5, so the next emitter gets 6.
    const int number = contexts.gameState.destroyWith_Counter().Value + 1;
    contexts.gameState.ReplaceDestroyWith_Counter(number);
    return number;
}

bool EcsEngineHelpers::GetEntity(SceneObject& object, int& entity) {
    const auto carrier = object.Find<IGetEntId>();
    entity = carrier ? carrier->EntId() : -1;
    return static_cast<bool>(carrier);
}

GameEntity* GameEntity::GetParentEnt(Contexts& contexts) const {
    return contexts.game.GetEntityWithId(tr_ParentGameEntId().Value);
}
