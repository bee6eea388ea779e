// A menu button that calls for attention while something waits for the player behind it.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "schema/Contexts.h"

class CallToActionButton : public GameBehaviour, public IRefresh2 {
public:
    CommandList _callToActionCommands;
    CommandList _regularCommands;
    FIELDS(_callToActionCommands, _regularCommands)

    void Refresh(Contexts& contexts) override {
        CfCmd_Extensions::Run(IsWaiting(contexts) ? _callToActionCommands : _regularCommands);
    }

protected:
    virtual bool IsWaiting(Contexts& contexts) = 0;
    void OnEnable() override { Refresh(RunningGame()); }
};
