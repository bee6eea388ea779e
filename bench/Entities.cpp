// What the entity store costs: in a frame of play, and against plain loops over packed arrays of the same components.
#include <vector>

#include "Measure.h"
#include "schema/ContextsKey.h"
#include "schema/EntityIds.h"

namespace {

struct DamageSum : ReactiveSystem<CmdEntity> {
    explicit DamageSum(Contexts& contexts) : ReactiveSystem(contexts.cmd, CmdMatcher::Hp_Damage()) {}

    bool Filter(const CmdEntity& command) const override { return command.hasHp_Damage(); }
    void Execute(Batch<CmdEntity> commands) override {
        for (CmdEntity& command : commands) total += command.hp_Damage().Value;
    }

    float total = 0;
};

// Created, given its id and two components, collected and read by a system, and destroyed as a flagged entity.
void CommandLife(benchmark::State& state) {
    Contexts contexts{ContextsKey{}};
    EntId::SubscribeId(contexts);
    DamageSum damage(contexts);
    System& system = damage;
    const Group<CmdEntity>& flagged = contexts.cmd.GetGroup(CmdMatcher::Destroy());

    Measure(state, [&] {
        CmdEntity& command = contexts.cmd.CreateEntity();
        command.AddHp_Damage(1, 2, 3);
        command.isDestroy(true);
        system.Execute();
        for (CmdEntity& entity : flagged) entity.Destroy();
    });
    benchmark::DoNotOptimize(damage.total);
}
BENCHMARK(CommandLife);

// A pass of all event systems in which one listener hears of one change.
void EventPass(benchmark::State& state) {
    struct Listener : Object, IHpListener {
        void OnHp(GameEntity&, float Value) override { benchmark::DoNotOptimize(Value); }
    } listener;
    Contexts contexts{ContextsKey{}};
    AllEventSystems events(contexts);
    GameEntity& enemy = contexts.game.CreateEntity();
    enemy.AddHpListener(&listener);

    Measure(state, [&] {
        enemy.ReplaceHp(1);
        events.Execute();
    });
}
BENCHMARK(EventPass);

// ---------------------------------------------------------------- many entities
//
// Instructions are counted per entity. The plain loops are what the same work costs without a store: two packed
// arrays, walked by position.

constexpr int kMany = 10'000;

// The game's contexts with their ids, and entities that have both components, in a group of their own.
struct Crowd {
    explicit Crowd(int size) {
        EntId::SubscribeId(contexts);
        for (int i = 0; i < size; ++i) Add(static_cast<float>(i));
    }
    GameEntity& Add(float value) {
        GameEntity& entity = contexts.game.CreateEntity();
        entity.AddHp(value);
        entity.AddPower(2);
        return entity;
    }

    Contexts contexts{ContextsKey{}};
    Group<GameEntity>& fighters = contexts.game.GetGroup(GameMatcher::Of<HpComponent, PowerComponent>());
};

struct PackedCrowd {
    explicit PackedCrowd(int size) {
        for (int i = 0; i < size; ++i) {
            hp.push_back({static_cast<float>(i)});
            power.push_back({2});
        }
    }

    std::vector<HpComponent> hp;
    std::vector<PowerComponent> power;
};

// Each entity made with its id and two components, in a group, and destroyed, oldest first.
void CreateAndDestroy(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    Crowd crowd(0);
    std::vector<GameEntity*> made;
    made.reserve(size);
    Measure(
        state,
        [&] {
            for (int i = 0; i < size; ++i) made.push_back(&crowd.Add(1));
            for (GameEntity* entity : made) entity->Destroy();
            made.clear();
        },
        size);
}
BENCHMARK(CreateAndDestroy)->Arg(100)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void ReadTwo(benchmark::State& state) {
    Crowd crowd(kMany);
    float sum = 0;
    Measure(
        state,
        [&] {
            for (const GameEntity& entity : crowd.fighters) sum += entity.hp().Value * entity.power().Value;
        },
        kMany);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(ReadTwo)->Unit(benchmark::kMicrosecond);

void ReadTwoPlain(benchmark::State& state) {
    PackedCrowd crowd(kMany);
    float sum = 0;
    Measure(
        state,
        [&] {
            for (std::size_t i = 0; i < crowd.hp.size(); ++i) sum += crowd.hp[i].Value * crowd.power[i].Value;
        },
        kMany);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(ReadTwoPlain)->Unit(benchmark::kMicrosecond);

// One component written from both, by Replace.
void UpdateByReplace(benchmark::State& state) {
    Crowd crowd(kMany);
    Measure(
        state,
        [&] {
            for (GameEntity& entity : crowd.fighters) entity.ReplaceHp(entity.hp().Value - entity.power().Value);
        },
        kMany);
}
BENCHMARK(UpdateByReplace)->Unit(benchmark::kMicrosecond);

// The same, in place.
void UpdateInPlace(benchmark::State& state) {
    Crowd crowd(kMany);
    Measure(
        state,
        [&] {
            for (GameEntity& entity : crowd.fighters) {
                const float power = entity.power().Value;
                entity.UpdateHp([power](HpComponent& hp) { hp.Value -= power; });
            }
        },
        kMany);
}
BENCHMARK(UpdateInPlace)->Unit(benchmark::kMicrosecond);

// In place, while a reactive system gathers every change, as the change events of the game do.
void UpdateInPlaceHeard(benchmark::State& state) {
    struct Changed : ReactiveSystem<GameEntity> {
        explicit Changed(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Hp()) {}
        void Execute(Batch<GameEntity> entities) override { count += entities.count(); }
        int count = 0;
    };
    Crowd crowd(kMany);
    Changed changed(crowd.contexts);
    System& system = changed;
    Measure(
        state,
        [&] {
            for (GameEntity& entity : crowd.fighters) {
                const float power = entity.power().Value;
                entity.UpdateHp([power](HpComponent& hp) { hp.Value -= power; });
            }
            system.Execute();
        },
        kMany);
    benchmark::DoNotOptimize(changed.count);
}
BENCHMARK(UpdateInPlaceHeard)->Unit(benchmark::kMicrosecond);

void UpdatePlain(benchmark::State& state) {
    PackedCrowd crowd(kMany);
    Measure(
        state,
        [&] {
            for (std::size_t i = 0; i < crowd.hp.size(); ++i) crowd.hp[i].Value -= crowd.power[i].Value;
            benchmark::ClobberMemory();
        },
        kMany);
}
BENCHMARK(UpdatePlain)->Unit(benchmark::kMicrosecond);

}  // namespace
