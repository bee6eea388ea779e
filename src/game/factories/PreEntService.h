// Pre-commands, which become commands at the start of the next pass. That makes them safe to issue from anywhere, even
// from a listener at the end of a pass.
#pragma once

#include "ecs/Contexts.h"

// Offers some of the calls of CmdEntService on the pre context. Coins_Collected and the two sound
// calls take the same parameters in both, so a caller can move from one to the other.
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

// Triggered by the pre context alone, but keeps all the contexts so that Execute can reach the
// others.
class PreToCmd_AudioUiPlaySoundId_System : public ReactiveSystem<PreEntity> {
public:
    explicit PreToCmd_AudioUiPlaySoundId_System(Contexts& contexts)
        : ReactiveSystem(contexts.pre, PreMatcher::Audio_Ui_PlaySoundId()), _contexts(contexts) {}

private:
    // Entities are collected before Execute runs, and one may have lost the component by then.
    bool Filter(const PreEntity& entity) const override { return entity.hasAudio_Ui_PlaySoundId(); }
    void Execute(Batch<PreEntity> entities) override;

    // A reference, so the contexts must outlive the system.
    Contexts& _contexts;
};

// The twin for stopping a sound, with a matcher and a filter of its own.
class PreToCmd_AudioUiStopSoundId_System : public ReactiveSystem<PreEntity> {
public:
    explicit PreToCmd_AudioUiStopSoundId_System(Contexts& contexts)
        : ReactiveSystem(contexts.pre, PreMatcher::Audio_Ui_StopSoundId()), _contexts(contexts) {}

private:
    bool Filter(const PreEntity& entity) const override { return entity.hasAudio_Ui_StopSoundId(); }
    void Execute(Batch<PreEntity> entities) override;

    Contexts& _contexts;
};
