// Pre-commands, which become commands at the start of the next pass. That makes them safe to issue from anywhere, even
// from a listener at the end of a pass.
#pragma once

#include "schema/SystemBases.h"

class PreEntService : public Object, public IPreEntService {
public:
    PreEntity& NewRecordEvnt(Contexts& contexts) override;
    PreEntity& BuyChar(Contexts& contexts) override;
    PreEntity& GameFinishBegin(Contexts& contexts) override;
    PreEntity& Coins_Collected(Contexts& contexts, int coins, int id_GameEnt) override;
    PreEntity& Audio_Ui_PlaySoundId(Contexts& contexts, const std::string& soundId) override;
    PreEntity& Audio_Ui_StopSoundId(Contexts& contexts, const std::string& soundId) override;
    PreEntity& Score_CollectedEvnt(Contexts& contexts, int value);
};

struct PreToCmd_AudioUiPlaySoundId_System : ReactTo<PreEntity, Audio_Ui_PlaySoundIdComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<PreEntity> entities) override;
};

struct PreToCmd_AudioUiStopSoundId_System : ReactTo<PreEntity, Audio_Ui_StopSoundIdComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<PreEntity> entities) override;
};
