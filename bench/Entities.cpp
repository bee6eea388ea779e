// What the entity store costs in a frame of play.
#include "Measure.h"
#include "ecs/EntityIds.h"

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
    Contexts contexts;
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
    Contexts contexts;
    AllEventSystems events(contexts);
    GameEntity& enemy = contexts.game.CreateEntity();
    enemy.AddHpListener(&listener);

    Measure(state, [&] {
        enemy.ReplaceHp(1);
        events.Execute();
    });
}
BENCHMARK(EventPass);

}  // namespace
