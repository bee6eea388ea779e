// Actions that change the entity itself, or reach out into the game.
#pragma once

#include "base/ids/Ids.h"
#include "base/wiring/EntityActions.h"
#include "base/wiring/EntityParams.h"
#include "fight/EntityLookups.h"
#include "schema/Contexts.h"

// Only raises the flag; the entity is not removed within this call.
struct EntAction_DestroyEnt_MBeh : EntAction_Base_MBeh {
    void Act(Contexts&, GameEntity& ent) override { ent.isDestroy(true); }
};

// The parameter must accept a GameEntity. EntParam_Hp_SObj does, while
// EntParam_Achieve_SaveId_SObj wants an AchieveEntity and throws here.
struct EntAction_EntParamApply_MBeh : EntAction_Base_MBeh {
    Ref<EntParam_Base_SObj> _entParam;
    FIELDS(_entParam)

    void Act(Contexts& contexts, GameEntity& ent) override { _entParam->Act(contexts, ent); }
};

struct EntAction_Audio_PlayUiSound_MBeh : EntAction_Base_MBeh {
    std::string _soundId;
    FIELDS(_soundId)

    static constexpr IdList Ids = SoundIds::Ids;

    void Act(Contexts& contexts, GameEntity&) override {
        contexts.Services.PreEnt->Audio_Ui_PlaySoundId(contexts, _soundId);
    }
};

struct EntAction_CmdPlayerDied_MBeh : EntAction_Base_MBeh {
    std::string _reason;
    FIELDS(_reason)

    void Act(Contexts& contexts, GameEntity&) override { contexts.Services.CmdEnt->PlayerDied(contexts, _reason); }
};

// Serves both directions: `_value` goes to BlockInput along with the reason, and content that
// leaves it out passes false.
struct EntAction_InputBlock_MBeh : EntAction_Base_MBeh {
    std::string _blockReason;
    bool _value = false;
    FIELDS(_blockReason, _value)

    void Act(Contexts& contexts, GameEntity&) override { contexts.Services.WmLayer->BlockInput(_blockReason, _value); }
};

// Stops or resumes the level's one timer.
struct EntAction_LevelTimer_SetCheckPaused_MBeh : EntAction_Base_MBeh {
    // True pauses the timer, false lets it run on.
    bool _value = false;
    FIELDS(_value)

    void Act(Contexts& contexts, GameEntity&) override {
        // The acting entity plays no part, so this can sit on anything, but the level timer must
        // already exist.
        const GameEntity& timer =
            Required(contexts.game.GetGroup(GameMatcher::LevelTimer()).GetSingleEntity(), "level timer");
        // The timer entity holds just the id of its trigger, which lives in the trig context, and
        // the pause flag belongs on that trigger.
        EntityWithId(contexts.trig, timer.trigger_Timer_EntId().Id_TrigEnt).isTrigger_Check_Paused(_value);
    }
};
