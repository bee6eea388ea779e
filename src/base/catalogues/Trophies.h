// The trophies, and the player's progress with them. Parts are numbered through the whole catalogue and found in that
// order, so one count says which of them are collected.
#pragma once

#include <vector>

#include "schema/SystemBases.h"

class TrophiesService_SObj : public Asset, public ITrophiesService {
public:
    std::vector<TrophyInfo> _infos;
    FIELDS(_infos)

    const std::vector<TrophyInfo>& Infos() override { return _infos; }
    const std::vector<TrophyPartInfo>& PartInfos() override;
    void ClaimTrophy(Contexts& contexts, int index) override;
    bool HasTrophiesToFold(Contexts& contexts) override;

private:
    std::vector<TrophyPartInfo> _partInfos;
};

// Loads the progress at start, and saves it with the game.
class Trophies_InitSystem : public PlainSystem {
public:
    explicit Trophies_InitSystem(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};
