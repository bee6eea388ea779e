// Behaviours that start the analytics kits.
#pragma once

#include "base/wiring/Entries.h"
#include "platform/scene/Behaviour.h"
#include "schema/UsingEngine.h"

class SocialSdk_Init_MBeh : public GameBehaviour {
public:
    // Initialises the kit if need be, and tells it that the game is in use.
    void Init();

protected:
    void OnPause(bool paused) override;

private:
    static void InitCallback();
    void OnHideGame(bool isGameShown);
};

struct AttributionSdk_Init_MBeh : Behaviour {
    void Init();
};

// For a scene that does without the kit's own set-up component.
struct MetricsSdk_Init_MBeh : Behaviour {
    void Init();
};
