// The base of the systems that carry out a step of the game flow.
#pragma once

#include "schema/SystemBases.h"

// Acts once in a pass, on the first command of its kind, however many were issued.
template <class Command>
class FlowSystem : public ReactTo<CmdEntity, Command> {
public:
    using ReactTo<CmdEntity, Command>::ReactTo;

private:
    virtual void Handle(CmdEntity& cmd) = 0;

    void Execute(Batch<CmdEntity> commands) final { Handle(commands.front()); }
};

// For the closing command of a pair, when all there is to do has been done by the command's factory.
template <class Command>
struct FlowEndSystem : FlowSystem<Command> {
    using FlowSystem<Command>::FlowSystem;
    void Handle(CmdEntity&) override {}
};
