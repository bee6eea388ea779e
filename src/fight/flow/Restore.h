// Reloading: between two attempts the scene "Intro" and the level's scene are replaced by fresh copies.
#pragma once

#include "fight/flow/FlowSystem.h"

// Ends the session, moves on to the next level if one was won, reloads, and decides what the player sees next.
class GameRestore_BeginSystem : public FlowSystem<GameRestore_BeginComponent> {
public:
    using FlowSystem::FlowSystem;

private:
    void Handle(CmdEntity&) override;
    void StopPlay();
    void AfterLoad();
    void ShowFirstScreen();

    int _sceneWaitCount = 0;
    bool _isAnotherWaiting = false;
};

using GameRestore_EndSystem = FlowEndSystem<GameRestore_EndComponent>;

// Removes a level that was built from map sections.
class GamePurgeSystem : public PlainSystem {
public:
    explicit GamePurgeSystem(Contexts& contexts);

    void Execute() override;

private:
    Group<CmdEntity>& _commands;
};
