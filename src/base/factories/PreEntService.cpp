/*
 * Creates short-lived entities in the pre context and passes sound requests on to the command
 * context. Each method of the service fills one component and leaves the creation and the destroy
 * flag to Issue. The two systems at the end react to the sound components and ask the command
 * service for the matching command, once for each entity in the batch.
 */
#include "base/factories/PreEntService.h"

#include "base/factories/Issue.h"

PreEntity& PreEntService::NewRecordEvnt(Contexts& contexts) { return Issue(contexts.pre, NewRecordComp{}); }

PreEntity& PreEntService::BuyChar(Contexts& contexts) { return Issue(contexts.pre, BuyCharComponent{}); }

PreEntity& PreEntService::GameFinishBegin(Contexts& contexts) { return Issue(contexts.pre, GameWin_BeginComponent{}); }

PreEntity& PreEntService::Coins_Collected(Contexts& contexts, int coins, int id_GameEnt) {
    return Issue(contexts.pre, Coins_CollectedComponent{coins, id_GameEnt});
}

PreEntity& PreEntService::Audio_Ui_PlaySoundId(Contexts& contexts, const std::string& soundId) {
    return Issue(contexts.pre, Audio_Ui_PlaySoundIdComponent{soundId});
}

PreEntity& PreEntService::Audio_Ui_StopSoundId(Contexts& contexts, const std::string& soundId) {
    return Issue(contexts.pre, Audio_Ui_StopSoundIdComponent{soundId});
}

PreEntity& PreEntService::Score_CollectedEvnt(Contexts& contexts, int value) {
    // The leading :: picks the component type; without it the name would find this method.
    return Issue(contexts.pre, ::Score_CollectedEvnt{value});
}

void PreToCmd_AudioUiPlaySoundId_System::Execute(Batch<PreEntity> entities) {
    for (PreEntity& entity : entities) {
        _contexts.Services.CmdEnt->Audio_Ui_PlaySoundId(_contexts, entity.audio_Ui_PlaySoundId().SoundId);
    }
}

void PreToCmd_AudioUiStopSoundId_System::Execute(Batch<PreEntity> entities) {
    for (PreEntity& entity : entities) {
        _contexts.Services.CmdEnt->Audio_Ui_StopSoundId(_contexts, entity.audio_Ui_StopSoundId().SoundId);
    }
}
